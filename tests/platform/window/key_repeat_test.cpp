#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "platform/window/form.h"
#include "support/gui_helpers.h"
#include "support/key_events.h"

namespace {

// A window with one button, focused, that counts its clicks; keys go through the window as
// the desktop delivers them.
class HeldKeys : public ::testing::Test {
protected:
    HeldKeys() {
        form.resize(200, 100);
        button = new QPushButton("b", &form);
        up = new QPushButton("up", &form);
        up->move(0, 40);
        form.setKeyButton(Qt::Key_Up, up);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        button->setFocus();
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        QObject::connect(up, &QPushButton::clicked, [this] { ++clicks; });
    }

    void send(const KeyEvent& k) { sendKey(form.windowHandle(), k); }

    // Lets the held-back keys go on: waits for the clicks they should make, however late a
    // loaded machine runs the filter's timer, then for a key that presses nothing, sent after
    // them: it comes through only behind every key held back, so by then any click too many
    // has come too.
    void letGo(int expectedClicks) {
        constexpr int kLateTimerMs = 5000;
        constexpr Qt::Key kPressesNothing = Qt::Key_F20;
        EXPECT_TRUE(QTest::qWaitFor([&] { return clicks >= expectedClicks; }, kLateTimerMs));
        ReleaseWatch last(&form, kPressesNothing);
        send({kPress, kPressesNothing, 0});
        send({kRelease, kPressesNothing, 0});
        EXPECT_TRUE(QTest::qWaitFor([&] { return last.seen; }, kLateTimerMs));
    }

    // The keys, sent one after another, make exactly the clicks expected.
    void expectClicks(const std::vector<KeyEvent>& keys, int expected) {
        clicks = 0;
        for (const KeyEvent& k : keys) send(k);
        letGo(expected);
        EXPECT_EQ(clicks, expected);
    }

    platform::Form form;
    QPushButton* button;
    QPushButton* up;
    int clicks = 0;
};

// A click may run a countdown and an event loop of its own; the keys held back must never
// be let go from inside the filter, which would then leave every key in that loop alone.
TEST_F(HeldKeys, NoClickRunsWhileAKeyIsBeingDelivered) {
    bool delivering = false;
    int clicksWhileDelivering = 0;
    int repeatsThatClicked = 0;
    QObject::connect(button, &QPushButton::clicked, [&] {
        if (delivering) ++clicksWhileDelivering;
        // A repeat of Enter arriving inside the click is still a repeat.
        const int before = clicks;
        delivering = true;
        send({kPress, Qt::Key_Return, 5000, true});
        delivering = false;
        repeatsThatClicked += clicks - before;
    });
    const KeyEvent keys[] = {{kPress, Qt::Key_Space, 100},  {kRelease, Qt::Key_Space, 110},
                             {kPress, Qt::Key_Return, 150}, {kRelease, Qt::Key_Return, 160},
                             {kPress, Qt::Key_Space, 200},  {kRelease, Qt::Key_Space, 210}};
    for (const KeyEvent& k : keys) {
        delivering = true;
        send(k);
        delivering = false;
    }
    letGo(3);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(clicksWhileDelivering, 0);
    EXPECT_EQ(repeatsThatClicked, 0);
}

TEST_F(HeldKeys, AHeldKeyIsOnePressAndTapsFortyMillisecondsApartAreTwo) {
    const struct {
        const char* name;
        std::vector<KeyEvent> keys;
        int clicks;
    } cases[] = {
        {"Space held", heldKey(Qt::Key_Space, Repeats::PartlyMarkedPairs), 1},
        {"Enter held", heldKey(Qt::Key_Return, Repeats::PartlyMarkedPairs), 1},
        {"two taps of Space 40 ms apart",
         {{kPress, Qt::Key_Space, 100},
          {kRelease, Qt::Key_Space, 120},
          {kPress, Qt::Key_Space, 140},
          {kRelease, Qt::Key_Space, 160}},
         2},
        {"two taps of Enter 40 ms apart",
         {{kPress, Qt::Key_Return, 100},
          {kRelease, Qt::Key_Return, 120},
          {kPress, Qt::Key_Return, 140},
          {kRelease, Qt::Key_Return, 160}},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectClicks(c.keys, c.clicks);
    }
}

// Time stamp 0 is a copy's, which the screen reader's bridge hands on.
std::vector<KeyEvent> twoTaps(Qt::Key key, bool copied) {
    const quint64 step = copied ? 0 : 1;
    return {{kPress, key, 100 * step},
            {kRelease, key, 120 * step},
            {kPress, key, 140 * step},
            {kRelease, key, 160 * step}};
}

// Every key that presses a button, the focused one or one of its own: held, one press, as
// the X server repeats once asked for presses alone, as Wayland and Qt mark them, and as
// copies without time stamps; two taps, two presses, copied or not.
TEST_F(HeldKeys, EveryButtonKeyHeldIsOnePressHoweverItsRepeatsCome) {
    const struct {
        const char* name;
        std::vector<KeyEvent> keys;
        int clicks;
    } cases[] = {
        {"Up held, presses alone", heldKey(Qt::Key_Up, Repeats::PressesAlone, false), 1},
        {"Up held, marked pairs", heldKey(Qt::Key_Up, Repeats::MarkedPairs, false), 1},
        {"Up held, partly marked pairs", heldKey(Qt::Key_Up, Repeats::PartlyMarkedPairs, false), 1},
        {"Up held, copied presses alone", heldKey(Qt::Key_Up, Repeats::PressesAlone, true), 1},
        {"Up held, copied marked pairs", heldKey(Qt::Key_Up, Repeats::MarkedPairs, true), 1},
        {"Enter held, presses alone", heldKey(Qt::Key_Return, Repeats::PressesAlone, false), 1},
        {"Enter held, copied presses alone", heldKey(Qt::Key_Return, Repeats::PressesAlone, true),
         1},
        {"Space held, presses alone", heldKey(Qt::Key_Space, Repeats::PressesAlone, false), 1},
        {"Space held, copied presses alone", heldKey(Qt::Key_Space, Repeats::PressesAlone, true),
         1},
        {"Space held, copied marked pairs", heldKey(Qt::Key_Space, Repeats::MarkedPairs, true), 1},
        {"two taps of Up", twoTaps(Qt::Key_Up, false), 2},
        {"two copied taps of Up", twoTaps(Qt::Key_Up, true), 2},
        {"two copied taps of Enter", twoTaps(Qt::Key_Return, true), 2},
        {"two copied taps of Space", twoTaps(Qt::Key_Space, true), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectClicks(c.keys, c.clicks);
    }
}

// A key released while another window had the keyboard sends its release there: pressed
// again here, it presses again.
TEST_F(HeldKeys, AKeyReleasedElsewherePressesAgain) {
    send({kPress, Qt::Key_Up, 0});
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(form.windowHandle(), &away);
    send({kPress, Qt::Key_Up, 0});
    send({kRelease, Qt::Key_Up, 0});
    letGo(2);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
