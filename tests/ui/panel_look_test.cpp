#include <gtest/gtest.h>

#include "platform/controls/color.h"
#include "support/game_window.h"
#include "support/gui_helpers.h"

namespace {

// The panel as the player sees it, read from a grab of the whole window.
class PanelLook : public ::testing::Test {
protected:
    QImage shown() { return grabPixels(window.form); }
    QRgb panelGround() const { return window.form.Panel1->palette().color(QPalette::Window).rgb(); }

    GameWindow window;
};

// The countdown value stands on an opaque ground of its own, so the frame's sides stop
// where the value's box begins.
TEST_F(PanelLook, TheCountdownValueHidesTheFramesSidesBehindIt) {
    const QImage image = shown();
    const QRect frame = placeOf(window.form.Shape1, &window.form);
    const QRect value = placeOf(window.form.Label2, &window.form);
    ASSERT_TRUE(value.contains(frame.left(), value.center().y()));
    ASSERT_TRUE(value.contains(frame.right(), value.center().y()));
    for (int y = frame.top(); y <= frame.bottom(); ++y) {
        SCOPED_TRACE(y);
        const bool behindValue = y >= value.top() && y <= value.bottom();
        EXPECT_EQ(image.pixel(frame.left(), y) == platform::navy.rgb(), !behindValue);
        EXPECT_EQ(image.pixel(frame.right(), y) == platform::navy.rgb(), !behindValue);
    }
}

TEST_F(PanelLook, TheFrameIsAnOutlineOnThePanelsGround) {
    const QImage image = shown();
    const QRect frame = placeOf(window.form.Shape1, &window.form);
    const QRect value = placeOf(window.form.Label2, &window.form);
    const int x = frame.left() + 5;
    EXPECT_EQ(image.pixel(x, frame.top()), platform::navy.rgb());
    EXPECT_EQ(image.pixel(x, frame.bottom()), platform::navy.rgb());
    // Between the outline and the value's box only the panel shows.
    for (int y = frame.top() + 1; y < value.top(); ++y) EXPECT_EQ(image.pixel(x, y), panelGround());
    for (int y = value.bottom() + 1; y < frame.bottom(); ++y)
        EXPECT_EQ(image.pixel(x, y), panelGround());
}

// "Compte à rebours:" does not fit on one line of its box: it wraps onto a second.
TEST_F(PanelLook, TheCountdownCaptionWrapsOntoASecondLine) {
    const QImage image = shown();
    const QRect caption = placeOf(window.form.Label4, &window.form);
    const int lineHeight = window.form.Label4->fontMetrics().height();
    auto hasInk = [&](int top, int bottom) {
        for (int y = top; y <= bottom; ++y)
            for (int x = caption.left(); x <= caption.right(); ++x)
                if (image.pixel(x, y) != panelGround()) return true;
        return false;
    };
    EXPECT_TRUE(hasInk(caption.top(), caption.top() + lineHeight - 1));
    EXPECT_TRUE(hasInk(caption.top() + lineHeight, caption.bottom()));
}

}  // namespace
