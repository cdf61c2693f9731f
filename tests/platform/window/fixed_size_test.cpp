#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "platform/window/form.h"
#include "support/gui_helpers.h"

namespace {

// Maximised the way the button of Qt's own Wayland title bar does it, the window grows with
// its controls where the layout put them; back to normal it is fixed at the layout's size
// again. (Whether a compositor accepts the grown window is for the Wayland end-to-end test:
// the offscreen platform grows any window.)
TEST(FormMaximise, GrowsWithTheLayoutAtTheTopLeftAndComesBackToItsFixedSize) {
    platform::Form form;
    form.resize(300, 200);
    auto* button = new QPushButton("b", &form);
    button->setGeometry(10, 20, 80, 25);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    form.windowHandle()->setWindowStates(Qt::WindowMaximized);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.width() > 300 && form.height() > 200; }))
        << "stayed at " << form.width() << "x" << form.height();
    EXPECT_EQ(button->geometry(), QRect(10, 20, 80, 25));

    form.windowHandle()->setWindowStates(Qt::WindowNoState);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.size() == QSize(300, 200); }))
        << "came back at " << form.width() << "x" << form.height();
    settle();
    EXPECT_EQ(form.minimumSize(), QSize(300, 200));
    EXPECT_EQ(form.maximumSize(), QSize(300, 200));
}

}  // namespace
