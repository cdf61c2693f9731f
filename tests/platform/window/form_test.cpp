/*
 * Shows a form with two buttons and a drop-down, then checks its keyboard handling, fixed size,
 * title bar flags, position and background. Each test gets a fresh fixture whose form is already
 * shown and settled, so the tests do not depend on each other. Key presses are simulated with
 * QTest, and clicks are counted by signal spies.
 */
#include "platform/window/form.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "support/gui_helpers.h"

namespace {

// A window like the game's: two push buttons, the second the default one, and a drop-down.
class FormTest : public ::testing::Test {
protected:
    // The order in which the controls are created matters, as the Tab test expects the focus to
    // follow it. The size set before show() is the one the form must keep.
    FormTest() {
        form.resize(699, 564);
        plain = new QPushButton("plain", &form);
        plain->setGeometry(10, 10, 80, 25);
        preferred = new QPushButton("default", &form);
        preferred->setGeometry(10, 40, 80, 25);
        preferred->setDefault(true);
        choice = new QComboBox(&form);
        choice->setGeometry(10, 70, 80, 22);
        choice->addItems({"a", "b"});
        form.show();
        settle();
    }

    platform::Form form;
    // The form is the parent of these three and deletes them; the pointers do not own.
    QPushButton* plain;
    QPushButton* preferred;
    QComboBox* choice;
};

TEST_F(FormTest, EnterClicksTheFocusedButtonOtherwiseTheDefaultOne) {
    const struct {
        const char* name;
        QWidget* focus;
        Qt::Key key;
        int plainClicks, defaultClicks;
    } cases[] = {
        {"plain button, Return", plain, Qt::Key_Return, 1, 0},
        {"plain button, keypad Enter", plain, Qt::Key_Enter, 1, 0},
        {"plain button, Space", plain, Qt::Key_Space, 1, 0},
        {"default button, Return", preferred, Qt::Key_Return, 0, 1},
        {"drop-down, Return", choice, Qt::Key_Return, 0, 1},
        {"drop-down, Space", choice, Qt::Key_Space, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.focus->setFocus();
        // New spies for each case, so the counts start at zero.
        QSignalSpy plainSpy(plain, &QPushButton::clicked);
        QSignalSpy defaultSpy(preferred, &QPushButton::clicked);
        QTest::keyClick(c.focus, c.key);
        // Space opens the drop-down's list, which would otherwise stay open and could take the
        // next case's keys.
        choice->hidePopup();
        EXPECT_EQ(plainSpy.count(), c.plainClicks);
        EXPECT_EQ(defaultSpy.count(), c.defaultClicks);
    }
}

TEST_F(FormTest, TabMovesTheFocusInCreationOrder) {
    plain->setFocus();
    QTest::keyClick(&form, Qt::Key_Tab);
    EXPECT_EQ(form.focusWidget(), preferred);
    QTest::keyClick(&form, Qt::Key_Tab);
    EXPECT_EQ(form.focusWidget(), choice);
    QTest::keyClick(&form, Qt::Key_Backtab);
    EXPECT_EQ(form.focusWidget(), preferred);
}

TEST_F(FormTest, KeepsTheSizeOfItsLayoutFixed) {
    EXPECT_EQ(form.size(), QSize(699, 564));
    EXPECT_EQ(form.minimumSize(), QSize(699, 564));
    EXPECT_EQ(form.maximumSize(), QSize(699, 564));
    // With minimum and maximum size equal, Qt clamps the request back to 699 by 564.
    form.resize(800, 600);
    EXPECT_EQ(form.size(), QSize(699, 564));
}

TEST_F(FormTest, HasTitleSystemMenuMinimiseAndCloseButNoMaximise) {
    const Qt::WindowFlags flags = form.windowFlags();
    // The mask keeps the window type and leaves out the hint bits, which are tested one by one
    // below.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);
    for (Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowSystemMenuHint,
                                Qt::WindowMinimizeButtonHint, Qt::WindowCloseButtonHint}) {
        EXPECT_TRUE(flags.testFlag(hint)) << hint;
    }
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(FormTest, IsCentredOnTheScreenWhenFirstShown) {
    const QPoint screenCentre = form.screen()->availableGeometry().center();
    // Centres are whole pixels, so halving an odd length such as 699 can put them one pixel off.
    EXPECT_LE((form.frameGeometry().center() - screenCentre).manhattanLength(), 1);
}

TEST_F(FormTest, StandsOnTheButtonFaceColor) {
    const QImage shown = grabPixels(form);
    // The point lies clear of the controls, which end at x = 90 and y = 92, so it shows the form's
    // own background.
    EXPECT_EQ(shown.pixel(400, 300), form.palette().color(QPalette::Button).rgb());
}

}  // namespace
