#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>

#include "support/game_window.h"
#include "ui/scene.h"

namespace {

// The game window with its clock and beep replaced, ready for a click on Start.
class Countdown : public ::testing::Test {
protected:
    GameWindow window;
    TForm1& form = window.form;
    FakeClock clock;
    BeepRecorder beeps{form};
};

TEST_F(Countdown, CountsFiveToZeroWithABeepAfterEachChangeThenLaunches) {
    std::vector<std::string> shownWhileWaiting;
    clock.onRead = [&](int) {
        const std::string label = form.Label2->text().toStdString();
        if (shownWhileWaiting.empty() || shownWhileWaiting.back() != label)
            shownWhileWaiting.push_back(label);
        EXPECT_TRUE(form.comstart->isEnabled());
        EXPECT_FALSE(form.Timer1->isActive());
    };
    form.power->setValue(40);
    form.state.sat = {1, 2, 3, 4};
    QTest::mouseClick(form.comstart, Qt::LeftButton);

    EXPECT_EQ(shownWhileWaiting, (std::vector<std::string>{"5 s", "4 s", "3 s", "2 s", "1 s"}));
    ASSERT_EQ(beeps.beeps.size(), 5u);
    const char* afterChange[] = {"4 s", "3 s", "2 s", "1 s", "0 s"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(beeps.beeps[i].frequencyHz, 5000u);
        EXPECT_EQ(beeps.beeps[i].durationMs, 100u);
        EXPECT_EQ(beeps.beeps[i].label, afterChange[i]);
    }
    EXPECT_EQ(form.Label2->text(), "0 s");
    EXPECT_EQ(form.power->value(), 100);
    expectJustLaunched(form);
}

TEST_F(Countdown, LaunchErasesTheMoonWhereItIsAndRedrawsTheEarth) {
    for (int i = 0; i < 700; ++i) form.Timer2->fire();  // the Moon over the top right now
    // Scribble over the Earth so that only its redraw can restore it.
    form.pic->canvas().setPixel(275, 275, platform::red);
    const QPoint moon = scene::moonTile(form.state, form.state.moon.x, form.state.moon.y).topLeft();
    QTest::mouseClick(form.comstart, Qt::LeftButton);
    EXPECT_TRUE(showsPicture(form.pic->surface(), moon.x(), moon.y(), "fond"));
    EXPECT_TRUE(showsPicture(form.pic->surface(), 255, 255, "terre"));
}

TEST(CountdownTiming, EachSecondWaitsForMoreThan1000TicksAcrossAWrap) {
    GameWindow window;
    FakeClock clock(0xFFFFFC00u, 1);  // wraps during the first second
    BeepRecorder beeps(window.form);
    std::vector<std::uint32_t> beepTimes;
    beeps.onBeep = [&] { beepTimes.push_back(clock.now()); };
    QTest::mouseClick(window.form.comstart, Qt::LeftButton);
    ASSERT_EQ(beepTimes.size(), 5u);
    std::uint32_t previous = 0xFFFFFC00u;
    for (const std::uint32_t t : beepTimes) {
        EXPECT_EQ(t - previous, 1002u);  // the first read that exceeds 1000, plus t0's read
        previous = t;
    }
}

TEST_F(Countdown, SecondClickRunsANestedCountdownAndTheOuterOneRelaunches) {
    bool clickedAgain = false;
    sim::Body midFlight;
    clock.onRead = [&](int read) {
        if (read == 150 && !clickedAgain) {
            clickedAgain = true;
            QTest::mouseClick(form.comstart, Qt::LeftButton);
            // The inner countdown has launched: fly a little before the outer one ends.
            for (int i = 0; i < 20; ++i) form.Timer1->fire();
            midFlight = form.state.sat;
        }
    };
    QTest::mouseClick(form.comstart, Qt::LeftButton);
    ASSERT_TRUE(clickedAgain);
    EXPECT_EQ(beeps.beeps.size(), 10u);
    EXPECT_NE(midFlight, kJustLaunched);
    expectJustLaunched(form);
}

// However many countdowns wait inside each other, closing the window ends them all where
// they are: no beep after it, no launch, and the event loop returns.
TEST_F(Countdown, ClosingTheWindowEndsEveryCountdownSilently) {
    for (const int nested : {1, TForm1::kMaxNestedCountdowns}) {
        SCOPED_TRACE(nested);
        form.show();
        form.comstart->setEnabled(true);
        form.state.sat = kScribbled;
        beeps.beeps.clear();
        int started = 1;
        size_t beepsAtClose = 0;
        bool closed = false;
        clock.onRead = [&](int) {
            while (started < nested) {
                ++started;
                form.comstart->click();
            }
            // Between the second beep and the third.
            if (beeps.beeps.size() == 2 && !closed) {
                closed = true;
                beepsAtClose = beeps.beeps.size();
                form.close();
            }
        };
        QTimer::singleShot(0, form.comstart, [&] { form.comstart->click(); });
        QApplication::exec();
        ASSERT_TRUE(closed);
        EXPECT_EQ(started, nested);
        EXPECT_EQ(beeps.beeps.size(), beepsAtClose);
        EXPECT_EQ(form.state.sat, kScribbled) << "a countdown launched after the close";
        EXPECT_FALSE(form.Timer1->isActive());
    }
}

TEST(CountdownTiming, RealTimeLastsALittleOverFiveAndAHalfSeconds) {
    GameWindow window;
    platform::replaceTickCounter({});  // the real clock, for the window holds its own still
    platform::replaceBeeper([](std::uint32_t, std::uint32_t ms) {
        QTest::qSleep(static_cast<int>(ms));  // a beep takes its time even when silent
    });
    QElapsedTimer elapsed;
    elapsed.start();
    QTest::mouseClick(window.form.comstart, Qt::LeftButton);
    const qint64 ms = elapsed.elapsed();
    platform::replaceBeeper({});
    EXPECT_GE(ms, 5500);
    EXPECT_LT(ms, 9000);
}

// On the real clock (put back) the countdown's thread sleeps until the next event or the end of the
// second, where a wait that spins goes round the event loop hundreds of thousands of times.
TEST(CountdownTiming, TheWaitSleepsBetweenEvents) {
    // With the game's timers held, the label, the news and the beeps bring a few events a
    // second; a hundred would be a wait that does not sleep.
    constexpr int kMostWakeUpsASecond = 100;
    GameWindow window;
    platform::replaceTickCounter({});
    BeepRecorder beeps(window.form);
    int sleeps = 0;
    int wakeUps = 0;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    const QMetaObject::Connection counting[] = {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [&] { ++sleeps; }),
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [&] { ++wakeUps; })};
    QTest::mouseClick(window.form.comstart, Qt::LeftButton);
    for (const QMetaObject::Connection& connection : counting) QObject::disconnect(connection);
    ASSERT_EQ(beeps.beeps.size(), 5u);
    EXPECT_GE(sleeps, 5) << "at least once a second";
    EXPECT_LT(wakeUps, 5 * kMostWakeUpsASecond);
}

}  // namespace
