/*
 * Checks that calls through a seam reach the real function, then an installed double, then the
 * real function again, with realCalls counting how often the real one ran.
 */
#include "platform/seam/seam.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int realCalls = 0;

std::string realGreeting(const std::string& name) {
    ++realCalls;
    return "real " + name;
}

using GreetingSeam = platform::Seam<realGreeting>;

TEST(Seam, TheDoubleAnswersWhileInstalledAndAnEmptyOneBringsTheRealServiceBack) {
    EXPECT_FALSE(GreetingSeam::replaced());
    EXPECT_EQ(GreetingSeam::call("a"), "real a");

    GreetingSeam::replace([](const std::string& name) { return "double " + name; });
    EXPECT_TRUE(GreetingSeam::replaced());
    EXPECT_EQ(GreetingSeam::call("b"), "double b");

    GreetingSeam::replace({});
    EXPECT_FALSE(GreetingSeam::replaced());
    EXPECT_EQ(GreetingSeam::call("c"), "real c");
    // The calls with "a" and "c" count; "b" went to the double.
    EXPECT_EQ(realCalls, 2) << "the real service is left alone while the double answers";
}

}  // namespace
