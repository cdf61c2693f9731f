#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>
#include <QWindow>

#include "platform/window/form.h"
#include "support/gui_helpers.h"

namespace {

// Offscreen windows have no frame: the window itself is what gets centred. (Frames that a
// window manager builds late are for the end-to-end test under a real one.)
TEST(Placement, CentresAWindowThatFitsAndPutsOneTooLargeAtTheTopLeft) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* name;
        QSize size;
    } cases[] = {{"fits", {300, 200}},
                 {"too wide and too high", available.size() + QSize(100, 100)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Form form;
        form.resize(c.size);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        settle();
        const QRect frame = form.frameGeometry();
        if (c.size.width() <= available.width()) {
            EXPECT_LE((frame.center() - available.center()).manhattanLength(), 1);
        } else {
            EXPECT_EQ(frame.topLeft(), available.topLeft());
        }
    }
}

// Moved by the player after it was placed, the window stays where the player put it.
TEST(Placement, LeavesAWindowThePlayerMovedWhereItIs) {
    platform::Form form;
    form.resize(300, 200);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.windowHandle()->setPosition(10, 20);
    settle();
    form.hide();
    form.show();
    settle();
    EXPECT_EQ(form.windowHandle()->position(), QPoint(10, 20));
}

}  // namespace
