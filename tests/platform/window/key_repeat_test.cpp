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
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        button->setFocus();
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
    }

    void send(const Key& k) {
        QKeyEvent event(k.type, k.key, Qt::NoModifier, QString(), k.marked);
        event.setTimestamp(k.time);
        QApplication::sendEvent(form.windowHandle(), &event);
    }

    // Long enough for the last release to be known as no repeat.
    void letGo() { QTest::qWait(60); }

    platform::Form form;
    QPushButton* button;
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
    letGo();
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
        clicks = 0;
        for (const Key& k : c.keys) send(k);
        letGo();
        EXPECT_EQ(clicks, c.clicks);
    }
}

}  // namespace
