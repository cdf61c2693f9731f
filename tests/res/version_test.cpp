#include "res/version.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(VersionRecord, CarriesTheProjectsRecord) {
    EXPECT_EQ(std::string_view(version::name), EXPECTED_NAME);
    EXPECT_EQ(std::string_view(version::number), EXPECTED_VERSION);
    EXPECT_EQ(std::string_view(version::language), EXPECTED_LANGUAGE);
    EXPECT_EQ(version::codePage, 1252);
    EXPECT_EQ(std::string_view(version::desktopId), EXPECTED_DESKTOP_ID);
}

}  // namespace
