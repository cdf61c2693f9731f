/*
 * Pins down how sim::roundHalfEven turns an extended real into a 32-bit integer. Ordinary values
 * go to the nearest integer and ties to the even one, values beyond the range stop at its ends,
 * and not-a-number gives zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>

#include "sim/simulation.h"

namespace {

using sim::extended;

constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();

TEST(RoundHalfEven, RoundsToNearestAndTiesToEven) {
    struct Case {
        extended value;
        std::int32_t rounded;
    };
    // The neighbours of 274.5 differ from it only in the last bit of an extended, so narrowing the
    // value to double first would make both a tie and turn the expected 275 into 274. The last two
    // rows are ties next to the ends of the range whose even neighbour still fits.
    const Case cases[] = {
        {274.5L, 274},
        {275.5L, 276},
        {0.5L, 0},
        {1.5L, 2},
        {-0.5L, 0},
        {-1.5L, -2},
        {-2.5L, -2},
        {std::nextafter(274.5L, 0.0L), 274},
        {std::nextafter(274.5L, 275.0L), 275},
        {274.4L, 274},
        {274.6L, 275},
        {-274.4L, -274},
        {-274.6L, -275},
        {0, 0},
        {-0.0L, 0},
        {275, 275},
        {-275, -275},
        {2147483646.5L, 2147483646},
        {-2147483647.5L, -2147483648},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::setprecision(21) << c.value);
        EXPECT_EQ(sim::roundHalfEven(c.value), c.rounded);
    }
}

TEST(RoundHalfEven, SaturatesOutsideTheInt32Range) {
    struct Case {
        extended value;
        std::int32_t rounded;
    };
    // The tie 2147483647.5 would go to 2147483648, one more than fits, so it stays at the maximum.
    // 1e4000 is finite as an extended but too large for a double.
    const Case cases[] = {
        {2147483647.0L, int32Max},
        {2147483647.5L, int32Max},
        {3e9L, int32Max},
        {1e4000L, int32Max},
        {std::numeric_limits<extended>::infinity(), int32Max},
        {-2147483648.0L, int32Min},
        {-2147483648.5L, int32Min},
        {-3e9L, int32Min},
        {-std::numeric_limits<extended>::infinity(), int32Min},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value);
        EXPECT_EQ(sim::roundHalfEven(c.value), c.rounded);
    }
}

// Not-a-number compares false with both ends of the range, so limiting the value by comparisons
// alone does not settle it.
TEST(RoundHalfEven, GivesZeroForNotANumber) {
    EXPECT_EQ(sim::roundHalfEven(std::numeric_limits<extended>::quiet_NaN()), 0);
    EXPECT_EQ(sim::roundHalfEven(-std::numeric_limits<extended>::quiet_NaN()), 0);
}

}  // namespace
