#include <gtest/gtest.h>

#include <QWindow>
#include <functional>
#include <vector>

#include "support/game_window.h"
#include "support/key_events.h"

// A player who will not let go: forty presses on Start in the middle of a countdown, and
// keys held down until their autorepeat runs.
namespace {

TEST(RestlessPlayer, FortyPressesNestSixteenCountdownsAndTheRestAreIgnored) {
    GameWindow window;
    TForm1& form = window.form;
    FakeClock clock;
    BeepRecorder beeps(form);
    int presses = 1;
    bool sawFull = false;
    bool startEnabledWhenFull = false;
    // Each countdown's first read of the clock presses Start again, so every press lands in
    // the innermost countdown, and the presses beyond the bound all land in the sixteenth.
    clock.onRead = [&](int) {
        while (presses < 40) {
            ++presses;
            form.comstart->click();
            // The fortieth press returns at once, beyond the bound, with all sixteen waiting.
            if (presses == 40 && !sawFull) {
                sawFull = true;
                startEnabledWhenFull = form.comstart->isEnabled();
            }
        }
    };
    struct Heard {
        std::string label;
        bool launchedSincePreviousBeep;
    };
    std::vector<Heard> heard;
    beeps.onBeep = [&] {
        heard.push_back({form.Label2->text().toStdString(), form.state.sat == kJustLaunched});
        form.state.sat = kScribbled;
    };
    form.state.sat = kScribbled;
    QTest::mouseClick(form.comstart, Qt::LeftButton);

    EXPECT_EQ(presses, 40);
    EXPECT_TRUE(startEnabledWhenFull);
    // The innermost countdown ends first; each one around it then counts down from where
    // it waited and launches again.
    ASSERT_EQ(heard.size(), 5u * TForm1::kMaxNestedCountdowns);
    const char* order[] = {"4 s", "3 s", "2 s", "1 s", "0 s"};
    for (size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(heard[i].label, order[i % 5]);
        EXPECT_EQ(heard[i].launchedSincePreviousBeep, i >= 5 && i % 5 == 0);
    }
    expectJustLaunched(form);

    // Once they have all ended, Start counts down again.
    form.crashproc();
    beeps.beeps.clear();
    clock.onRead = nullptr;
    QTest::mouseClick(form.comstart, Qt::LeftButton);
    EXPECT_EQ(beeps.beeps.size(), 5u);
}

// A key held down on the focused control, then let go, one event a step, the last of which
// waits until the release has reached the control.
std::vector<std::function<void()>> heldOnFocus(TForm1& form, QWidget* focus, Qt::Key key,
                                               Repeats repeats, ReleaseWatch& released) {
    QWindow* window = form.windowHandle();
    std::vector<std::function<void()>> events{[=] { focus->setFocus(); }};
    for (const KeyEvent& k : heldKey(key, repeats, false, 3010))
        events.push_back([=] { sendKey(window, k); });
    events.push_back([&released] { EXPECT_TRUE(QTest::qWaitFor([&] { return released.seen; })); });
    return events;
}

TEST(RestlessPlayer, AHeldKeyDuringACountdownIsOnePress) {
    GameWindow window;
    TForm1& form = window.form;
    const struct {
        const char* name;
        QWidget* focus;
        Qt::Key key;
        Repeats repeats;
        size_t beeps;
        int fuel;
    } cases[] = {
        {"Enter on Start", form.comstart, Qt::Key_Return, Repeats::PartlyMarkedPairs, 10, 100},
        {"keypad Enter on Start", form.comstart, Qt::Key_Enter, Repeats::PartlyMarkedPairs, 10,
         100},
        {"Space on Start", form.comstart, Qt::Key_Space, Repeats::PartlyMarkedPairs, 10, 100},
        {"Enter on an arrow", form.comup, Qt::Key_Return, Repeats::PartlyMarkedPairs, 5, 99},
        {"Space on an arrow", form.comup, Qt::Key_Space, Repeats::PartlyMarkedPairs, 5, 99},
        {"Enter on Start, presses alone", form.comstart, Qt::Key_Return,
         Repeats::MarkedPressesAlone, 10, 100},
        {"Enter on an arrow, presses alone", form.comup, Qt::Key_Return,
         Repeats::MarkedPressesAlone, 5, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeClock clock;
        BeepRecorder beeps(form);
        ReleaseWatch released(c.focus, c.key);
        const std::vector<std::function<void()>> events =
            heldOnFocus(form, c.focus, c.key, c.repeats, released);
        size_t next = 0;
        // One event per read of the clock, from well inside the countdown on.
        clock.onRead = [&](int read) {
            if (read >= 50 && next < events.size()) events[next++]();
        };
        form.comstart->setEnabled(true);
        QTest::mouseClick(form.comstart, Qt::LeftButton);
        EXPECT_EQ(next, events.size());
        EXPECT_EQ(beeps.beeps.size(), c.beeps);
        EXPECT_EQ(form.power->value(), c.fuel);
    }
}

}  // namespace

namespace {

// Space on the focused Start runs a countdown; inside it Enter is held and Space tapped
// again. Only the presses count, and only those a player made: one countdown more each.
TEST(RestlessPlayer, KeysInsideACountdownStartedBySpaceCountOnlyTheirPresses) {
    GameWindow window;
    TForm1& form = window.form;
    QWindow* handle = form.windowHandle();
    const struct {
        const char* name;
        bool enterPressed;  // its first press too, not only its repeats
        size_t beeps;
    } cases[] = {
        {"Enter's repeats and a second Space", false, 10},
        {"Enter held from its first press and a second Space", true, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form.comstart->setEnabled(true);
        form.comstart->setFocus();
        FakeClock clock;
        BeepRecorder beeps(form);
        std::vector<KeyEvent> keys =
            heldKey(Qt::Key_Return, Repeats::PartlyMarkedPairs, false, 3010);
        if (!c.enterPressed) keys.erase(keys.begin());
        keys.push_back({kPress, Qt::Key_Space, 3100});
        keys.push_back({kRelease, Qt::Key_Space, 3150});
        std::vector<std::function<void()>> events;
        for (const KeyEvent& k : keys) events.push_back([=] { sendKey(handle, k); });
        size_t next = 0;
        // Real time passes as the clock is read, so that a release the window holds back
        // goes on inside the countdown, as it would.
        clock.onRead = [&](int) {
            QTest::qSleep(1);
            if (next < events.size()) events[next++]();
        };
        sendKey(handle, {kPress, Qt::Key_Space, 100});
        sendKey(handle, {kRelease, Qt::Key_Space, 150});
        ASSERT_TRUE(QTest::qWaitFor([&] { return next == events.size() && !beeps.beeps.empty(); }));
        EXPECT_EQ(next, events.size());
        EXPECT_EQ(beeps.beeps.size(), c.beeps);
        form.crashproc();
    }
}

}  // namespace
