/*
 * Grabs a panel and samples its border pixels against the light and dark palette colours.
 */
#include "platform/controls/panel.h"

#include <gtest/gtest.h>

#include "support/gui_helpers.h"

namespace {

TEST(Panel, RaisedOuterAndLoweredInnerBevels) {
    platform::Panel panel;
    panel.resize(40, 30);
    const QImage shown = grabPixels(panel);
    const QRgb light = panel.palette().color(QPalette::Light).rgb();
    const QRgb dark = panel.palette().color(QPalette::Dark).rgb();
    // With equal colours a raised bevel and a lowered one would look the same and the checks below
    // would prove nothing.
    ASSERT_NE(light, dark);
    // Samples sit mid-edge, clear of the corners where two colours meet; in a 40 by 30 panel the
    // outer lines end at column 39 and row 29.
    const struct {
        QPoint at;
        QRgb color;
    } edges[] = {
        {{20, 0}, light}, {{0, 15}, light}, {{20, 29}, dark},  {{39, 15}, dark},   // outer
        {{20, 1}, dark},  {{1, 15}, dark},  {{20, 28}, light}, {{38, 15}, light},  // inner
    };
    for (const auto& edge : edges) {
        SCOPED_TRACE(testing::Message() << edge.at.x() << "," << edge.at.y());
        EXPECT_EQ(shown.pixel(edge.at), edge.color);
    }
}

}  // namespace
