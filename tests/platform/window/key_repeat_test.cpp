#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <vector>

#include "platform/window/form.h"
#include "support/gui_helpers.h"

namespace {

struct Key {
    QEvent::Type type;
    Qt::Key key;
    quint64 time;
    bool marked = false;  // as a repeat
};

constexpr QEvent::Type kPress = QEvent::KeyPress;
constexpr QEvent::Type kRelease = QEvent::KeyRelease;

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

    void send(const Key& k) {
        QKeyEvent event(k.type, k.key, Qt::NoModifier, QString(), k.marked);
        event.setTimestamp(k.time);
        QApplication::sendEvent(form.windowHandle(), &event);
    }

    // Lets the held-back keys go on: waits for the clicks they should make, however late a
    // loaded machine runs the filter's timer, then a while more for any click too many.
    void letGo(int expectedClicks) {
        constexpr int kLateTimerMs = 5000;
        constexpr int kSettleMs = 60;
        EXPECT_TRUE(QTest::qWaitFor([&] { return clicks >= expectedClicks; }, kLateTimerMs));
        QTest::qWait(kSettleMs);
    }

    // The keys, sent one after another, make exactly the clicks expected.
    void expectClicks(const std::vector<Key>& keys, int expected) {
        clicks = 0;
        for (const Key& k : keys) send(k);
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
    const Key keys[] = {{kPress, Qt::Key_Space, 100},  {kRelease, Qt::Key_Space, 110},
                        {kPress, Qt::Key_Return, 150}, {kRelease, Qt::Key_Return, 160},
                        {kPress, Qt::Key_Space, 200},  {kRelease, Qt::Key_Space, 210}};
    for (const Key& k : keys) {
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
    const auto held = [](Qt::Key key) {
        std::vector<Key> keys{{kPress, key, 1000}};
        // Pairs of one time stamp, of which Qt marks only some.
        for (quint64 time = 1500; time < 2500; time += 40) {
            keys.push_back({kRelease, key, time, time % 80 == 0});
            keys.push_back({kPress, key, time, time % 80 == 0});
        }
        keys.push_back({kRelease, key, 2510});
        return keys;
    };
    const struct {
        const char* name;
        std::vector<Key> keys;
        int clicks;
    } cases[] = {
        {"Space held", held(Qt::Key_Space), 1},
        {"Enter held", held(Qt::Key_Return), 1},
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

// A held key as the desktop sends it: a first press, repeats from 1.5 s on every 40 ms, and
// the release at 2.51 s; time stamp 0 is a copy's, which the screen reader's bridge hands on.
enum class Repeats { PressesAlone, MarkedPairs, PartlyMarkedPairs };

std::vector<Key> held(Qt::Key key, Repeats repeats, bool copied) {
    const auto at = [copied](quint64 time) { return copied ? 0 : time; };
    std::vector<Key> keys{{kPress, key, at(1000)}};
    for (quint64 time = 1500; time < 2500; time += 40) {
        const bool marked = repeats == Repeats::MarkedPairs ||
                            (repeats == Repeats::PartlyMarkedPairs && time % 80 == 0);
        if (repeats != Repeats::PressesAlone) keys.push_back({kRelease, key, at(time), marked});
        keys.push_back({kPress, key, at(time), marked});
    }
    keys.push_back({kRelease, key, at(2510)});
    return keys;
}

std::vector<Key> twoTaps(Qt::Key key, bool copied) {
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
        std::vector<Key> keys;
        int clicks;
    } cases[] = {
        {"Up held, presses alone", held(Qt::Key_Up, Repeats::PressesAlone, false), 1},
        {"Up held, marked pairs", held(Qt::Key_Up, Repeats::MarkedPairs, false), 1},
        {"Up held, partly marked pairs", held(Qt::Key_Up, Repeats::PartlyMarkedPairs, false), 1},
        {"Up held, copied presses alone", held(Qt::Key_Up, Repeats::PressesAlone, true), 1},
        {"Up held, copied marked pairs", held(Qt::Key_Up, Repeats::MarkedPairs, true), 1},
        {"Enter held, presses alone", held(Qt::Key_Return, Repeats::PressesAlone, false), 1},
        {"Enter held, copied presses alone", held(Qt::Key_Return, Repeats::PressesAlone, true), 1},
        {"Space held, presses alone", held(Qt::Key_Space, Repeats::PressesAlone, false), 1},
        {"Space held, copied presses alone", held(Qt::Key_Space, Repeats::PressesAlone, true), 1},
        {"Space held, copied marked pairs", held(Qt::Key_Space, Repeats::MarkedPairs, true), 1},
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
