#include "res/version.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(VersionRecord, CarriesTheProjectsNameNumberAndLanguage) {
    EXPECT_EQ(std::string_view(version::name), EXPECTED_NAME);
    EXPECT_EQ(std::string_view(version::number), EXPECTED_VERSION);
    EXPECT_EQ(std::string_view(version::language), EXPECTED_LANGUAGE);
    EXPECT_EQ(version::codePage, 1252);
}

}  // namespace
