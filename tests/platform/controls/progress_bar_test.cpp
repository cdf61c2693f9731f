/*
 * Steps a visible progress bar down by single units and counts its paint events.
 */
#include "platform/controls/progress_bar.h"

#include <gtest/gtest.h>

#include <QTest>

#include "support/gui_helpers.h"
#include "support/paint_recorder.h"

namespace {

TEST(ProgressBar, EveryOneUnitStepIsRedrawn) {
    platform::ProgressBar bar;
    bar.setGeometry(0, 0, 97, 9);
    bar.setRange(0, 100);
    bar.setValue(100);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    // The first paints must be over before recording starts, or they could be counted as a step's.
    settle();
    PaintRecorder paints(&bar);
    // With 97 pixels for 100 units, a step is less than a pixel wide.
    for (int value = 99; value >= 95; --value) {
        SCOPED_TRACE(value);
        const int before = paints.count();
        bar.setValue(value);
        settle();
        EXPECT_GT(paints.count(), before);
    }
    EXPECT_FALSE(bar.isTextVisible());
}

}  // namespace
