/*
 * Sends key presses to the game window and follows where they end up: Enter launches, arrows and
 * keypad digits press the thrust buttons, Tab moves the focus. Results are read from the buttons'
 * clicks, the fuel, the satellite's velocity and the recorded beeps, five to a countdown. One
 * table of steering keys serves the tests with and without a screen reader.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "platform/desktop/screen_reader.h"
#include "support/game_window.h"
#include "support/gui_helpers.h"

namespace {

// The window is a base class, so it is built before the members and beeps can be given its form.
class Keyboard : public ::testing::Test, public GameWindow {
protected:
    FakeClock clock;
    BeepRecorder beeps{form};
};

TEST_F(Keyboard, DisablingTheFocusedStartLeavesTheFocusOnTheWindow) {
    form.comstart->setFocus();
    form.comstart->setEnabled(false);
    // Qt by itself passes the focus of a disabled widget to the next one in the tab order. Here
    // that is comup, where the player's next Enter would spend fuel.
    EXPECT_EQ(QApplication::focusWidget(), &form);

    QSignalSpy upClicks(form.comup, &QPushButton::clicked);
    pressKey(form, Qt::Key_Return);
    EXPECT_TRUE(beeps.beeps.empty()) << "a countdown ran with Start disabled";
    EXPECT_EQ(upClicks.count(), 0);
    EXPECT_EQ(form.power->value(), 100);

    // The focus is still on the window, yet Enter starts the countdown once Start can be pressed
    // again.
    form.comstart->setEnabled(true);
    pressKey(form, Qt::Key_Return);
    EXPECT_EQ(beeps.beeps.size(), 5u);
    expectJustLaunched(form);
}

TEST_F(Keyboard, TabGoesOnFromTheWindowInTheLayoutsOrder) {
    const struct {
        const char* name;
        Qt::Key key;
        bool startEnabled;
        QWidget* focused;
    } cases[] = {
        {"Tab, Start enabled", Qt::Key_Tab, true, form.comstart},
        {"Tab, Start disabled", Qt::Key_Tab, false, form.comup},
        {"Shift+Tab", Qt::Key_Backtab, false, form.comcls},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Enabling, focusing and then disabling Start puts the focus on the window itself,
        // whatever the row before left behind.
        form.comstart->setEnabled(true);
        form.comstart->setFocus();
        form.comstart->setEnabled(false);
        form.comstart->setEnabled(c.startEnabled);
        pressKey(form, c.key);
        EXPECT_EQ(QApplication::focusWidget(), c.focused);
    }
}

// The player's road from the keyboard: Enter launches, the flight crashes, Enter launches
// again, and no Enter on the way spends fuel.
TEST_F(Keyboard, EnterLaunchesAgainAfterACrashAndSpendsNoFuel) {
    // Set once, before the first flight. The second launch has to work from wherever the first
    // flight and its crash left the focus.
    form.comstart->setFocus();
    for (int flight = 1; flight <= 2; ++flight) {
        SCOPED_TRACE(flight);
        pressKey(form, Qt::Key_Return);
        expectJustLaunched(form);
        pressKey(form, Qt::Key_Return);
        pressKey(form, Qt::Key_Enter, Qt::KeypadModifier);
        // No timer has fired since the launch, so the satellite stays exactly as launched unless
        // one of the two Enters got through to a thrust button.
        EXPECT_EQ(form.state.sat, kJustLaunched);
        flyUntilCrash(form);
        EXPECT_EQ(form.power->value(), 100);
    }
    EXPECT_EQ(beeps.beeps.size(), 10u);
}

// A key as Qt delivers it, with the change of velocity it should cause. One of dvx and dvy is zero
// in each row, and buttonFor relies on that to find the button.
struct SteeringKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int dvx, dvy;
};

// The keypad modifier is what sets the keypad's 8 apart from the 8 above the letters. Without Num
// Lock the same key arrives as an arrow that still carries the modifier.
const SteeringKey kSteeringKeys[] = {
    {"Up", Qt::Key_Up, Qt::NoModifier, 0, -1},
    {"Down", Qt::Key_Down, Qt::NoModifier, 0, 1},
    {"Left", Qt::Key_Left, Qt::NoModifier, -1, 0},
    {"Right", Qt::Key_Right, Qt::NoModifier, 1, 0},
    {"keypad 8", Qt::Key_8, Qt::KeypadModifier, 0, -1},
    {"keypad 2", Qt::Key_2, Qt::KeypadModifier, 0, 1},
    {"keypad 4", Qt::Key_4, Qt::KeypadModifier, -1, 0},
    {"keypad 6", Qt::Key_6, Qt::KeypadModifier, 1, 0},
    {"keypad Up without Num Lock", Qt::Key_Up, Qt::KeypadModifier, 0, -1},
};

// Vertical thrust is looked at first, and a row without any is left or right by the sign of dvx:
// Left, with -1 and 0, passes both tests and gives comleft.
QPushButton* buttonFor(const TForm1& form, const SteeringKey& k) {
    if (k.dvy < 0) return form.comup;
    if (k.dvy > 0) return form.comdown;
    return k.dvx < 0 ? form.comleft : form.comright;
}

TEST_F(Keyboard, ArrowKeysPressTheirThrustButtonWhereverTheFocusIs) {
    pressKey(form, Qt::Key_Return);
    // The window and a button other than the arrows stand for wherever the focus may be. Nine keys
    // for each make 18 presses, well within a full tank of 100.
    for (QWidget* focus : {static_cast<QWidget*>(&form), static_cast<QWidget*>(form.comcls)}) {
        focus->setFocus();
        for (const SteeringKey& k : kSteeringKeys) {
            SCOPED_TRACE(std::string(k.name) + " with the focus on " +
                         focus->metaObject()->className());
            QPushButton* button = buttonFor(form, k);
            QSignalSpy clicks(button, &QPushButton::clicked);
            const sim::Body before = form.state.sat;
            const int fuel = form.power->value();
            // The press shows for a moment only, which a busy machine may let pass before a
            // settled look: it is looked at while the key is down.
            QTest::keyPress(form.windowHandle(), k.key, k.modifiers);
            const bool shown = button->isDown();
            QTest::keyRelease(form.windowHandle(), k.key, k.modifiers);
            settle();
            EXPECT_EQ(clicks.count(), 1);
            EXPECT_TRUE(shown) << "the press does not show";
            EXPECT_EQ(form.state.sat.vx, before.vx + k.dvx);
            EXPECT_EQ(form.state.sat.vy, before.vy + k.dvy);
            EXPECT_EQ(form.power->value(), fuel - 1);
            EXPECT_EQ(QApplication::focusWidget(), focus) << "the key moved the focus";
        }
    }
    // The last key of the table presses comup, whose press may still be showing after the key is
    // released, so this waits for it to come up.
    QTRY_VERIFY(!form.comup->isDown());
}

TEST_F(Keyboard, ArrowKeysWithAnEmptyTankChangeNothing) {
    form.power->setValue(0);
    for (const SteeringKey& k : kSteeringKeys) {
        SCOPED_TRACE(k.name);
        QSignalSpy clicks(buttonFor(form, k), &QPushButton::clicked);
        const sim::Body before = form.state.sat;
        pressKey(form, k.key, k.modifiers);
        // The press still reaches the button as a click. It is the empty tank that keeps the
        // velocity as it was.
        EXPECT_EQ(clicks.count(), 1);
        EXPECT_EQ(form.state.sat, before);
        EXPECT_EQ(form.power->value(), 0);
    }
}

TEST_F(Keyboard, AHeldArrowKeyPressesOnce) {
    form.comstart->setFocus();
    pressKey(form, Qt::Key_Up);
    // The final true marks these events as auto-repeat, as a held key produces them. Thrust must
    // be spent on the first press alone, so 99 units remain.
    for (int repeat = 0; repeat < 3; ++repeat)
        QTest::simulateEvent(form.windowHandle(), true, Qt::Key_Up, Qt::NoModifier, QString(),
                             true);
    QTest::simulateEvent(form.windowHandle(), false, Qt::Key_Up, Qt::NoModifier, QString(), false);
    EXPECT_EQ(form.power->value(), 99);
}

TEST_F(Keyboard, OtherKeysDoNotSteer) {
    form.colorbox->setFocus();
    // Digits without the keypad modifier, as typed on the main row.
    for (Qt::Key key : {Qt::Key_8, Qt::Key_2, Qt::Key_4, Qt::Key_6}) pressKey(form, key);
    EXPECT_EQ(form.power->value(), 100);
    EXPECT_EQ(form.state.sat, sim::Body{});
}

TEST_F(Keyboard, TheColorBoxKeepsItsArrowKeys) {
    form.colorbox->setFocus();
    const int first = form.colorbox->currentIndex();
    pressKey(form, Qt::Key_Down);
    EXPECT_EQ(form.colorbox->currentIndex(), first + 1);
    pressKey(form, Qt::Key_Up);
    EXPECT_EQ(form.colorbox->currentIndex(), first);
    pressKey(form, Qt::Key_Left);
    pressKey(form, Qt::Key_2, Qt::KeypadModifier);

    form.colorbox->showPopup();
    // The open list is a popup of its own, so the key goes to it, or to the widget inside it that
    // has the focus, rather than to the main window.
    QWidget* list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr);
    QTest::keyClick(list->focusWidget() ? list->focusWidget() : list, Qt::Key_Down);
    form.colorbox->hidePopup();
    // Covers every key sent above, to the closed box and to its list: none may have spent fuel.
    EXPECT_EQ(form.power->value(), 100);
    EXPECT_EQ(form.state.sat, sim::Body{});
}

// The window reads the desktop's screen reader switch as it is made.
struct ScreenReaderOn {
    ScreenReaderOn() {
        platform::replaceScreenReaderCheck([] { return true; });
    }
    // Takes the check away again, so that it does not outlast the test and reach windows made
    // later.
    ~ScreenReaderOn() { platform::replaceScreenReaderCheck({}); }
};

// The order of the bases matters. ScreenReaderOn comes before GameWindow, so the switch is set
// when the window is made and is put back after the window is gone.
class KeyboardWithAScreenReader : public ::testing::Test, public ScreenReaderOn, public GameWindow {
protected:
    FakeClock clock;
    BeepRecorder beeps{form};
};

// The screen reader reads the screen with the keypad, Num Lock on or off; the arrow keys
// still steer.
TEST_F(KeyboardWithAScreenReader, OnlyTheArrowKeysSteer) {
    pressKey(form, Qt::Key_Return);
    for (const SteeringKey& k : kSteeringKeys) {
        SCOPED_TRACE(k.name);
        // True for the arrow that carries the keypad modifier too, so with a screen reader that
        // row expects no thrust, unlike the plain Up key.
        const bool keypad = k.modifiers.testFlag(Qt::KeypadModifier);
        const sim::Body before = form.state.sat;
        pressKey(form, k.key, k.modifiers);
        EXPECT_EQ(form.state.sat.vx, before.vx + (keypad ? 0 : k.dvx));
        EXPECT_EQ(form.state.sat.vy, before.vy + (keypad ? 0 : k.dvy));
    }
}

}  // namespace
