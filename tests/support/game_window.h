#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/application/application.h"
#include "platform/controls/picture.h"
#include "platform/desktop/tick_count.h"
#include "platform/sound/beep.h"
#include "ui/scene.h"
#include "ui/vimo1.h"

// The real window, shown on the offscreen platform, with its timers held, so that only the
// test moves time: the tests fire the timers by hand, and the tick counter stands still
// unless a test's clock moves it, so that a sleeping timer owes only the steps the test
// lets pass.
struct GameWindow {
    GameWindow() {
        platform::replaceTickCounter([] { return kStandingTime; });
        form.FormCreate();
        form.Timer1->hold();
        form.Timer2->hold();
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        platform::Application::processMessages();
    }
    ~GameWindow() { platform::replaceTickCounter({}); }
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    static constexpr std::uint32_t kStandingTime = 1000;

    // The paint box's surface, as the window shows it.
    QRgb skyPixel(int x, int y) const { return form.pic->surface().pixel(x, y); }

    TForm1 form;
};

// Replaces the tick counter: each read advances it by `stepMs`, and runs `onRead` first, so
// a test can act at chosen moments of a countdown. Gone, it leaves a clock like the one it
// found: the real one, or one standing still where it stopped.
class FakeClock {
public:
    explicit FakeClock(std::uint32_t start = 0, std::uint32_t stepMs = 10)
        : now_(start), step_(stepMs), foundRealClock_(platform::tickCounterIsReal()) {
        platform::replaceTickCounter([this] {
            ++reads_;
            if (onRead) onRead(reads_);
            now_ += step_;
            return now_;
        });
    }
    ~FakeClock() {
        if (foundRealClock_)
            platform::replaceTickCounter({});
        else
            platform::replaceTickCounter([now = now_] { return now; });
    }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    std::uint32_t now() const { return now_; }
    void advance(std::uint32_t ms) { now_ += ms; }
    std::function<void(int read)> onRead;

private:
    std::uint32_t now_;
    std::uint32_t step_;
    bool foundRealClock_;
    int reads_ = 0;
};

struct BeepRecord {
    std::uint32_t frequencyHz;
    std::uint32_t durationMs;
    std::string label;  // the countdown value shown when the beep sounded
};

// Replaces the beep and records each one with the countdown value shown at the time.
class BeepRecorder {
public:
    explicit BeepRecorder(const TForm1& form) {
        platform::replaceBeeper([this, &form](std::uint32_t hz, std::uint32_t ms) {
            beeps.push_back({hz, ms, form.Label2->text().toStdString()});
            if (onBeep) onBeep();
        });
    }
    ~BeepRecorder() { platform::replaceBeeper({}); }
    BeepRecorder(const BeepRecorder&) = delete;
    BeepRecorder& operator=(const BeepRecorder&) = delete;

    std::vector<BeepRecord> beeps;
    std::function<void()> onBeep;
};

// Clicks Start and runs its countdown on a fake clock, so the satellite flies on return.
inline void launchByCountdown(TForm1& form) {
    FakeClock clock;
    BeepRecorder beeps(form);
    QTest::mouseClick(form.comstart, Qt::LeftButton);
}

// Fires the satellite's timer until the flight ends; a flight that never ends fails the
// test instead of hanging it.
inline void flyUntilCrash(TForm1& form) {
    for (int tick = 0; tick < 100000 && form.Timer1->isActive(); ++tick) form.Timer1->fire();
    EXPECT_FALSE(form.Timer1->isActive()) << "the flight did not end";
}

// The sky pixel under the satellite, where its trace shows.
inline QPoint tracePixel(const sim::SimState& state) {
    return scene::skyPixel(state, state.sat.x, state.sat.y);
}

// Where a launch puts the satellite: on top of the Earth, with its starting speed.
inline const sim::Body kJustLaunched{0, -sim::earthRadius, 40, -80};

// Where a test puts the satellite to see whether a launch overwrites it.
inline const sim::Body kScribbled{1, 2, 3, 4};

// The state right after a launch: satellite on top of the Earth, its timer on, Start off.
inline void expectJustLaunched(const TForm1& form) {
    EXPECT_EQ(form.state.sat, kJustLaunched);
    EXPECT_TRUE(form.Timer1->isActive());
    EXPECT_FALSE(form.comstart->isEnabled());
}

// Where a control sits in its window, whatever lies between them.
inline QRect placeOf(const QWidget* widget, const QWidget* window) {
    return {widget->mapTo(window, QPoint(0, 0)), widget->size()};
}

// Whether the picture appears in the surface with its top-left corner at (x, y).
inline bool showsPicture(const QImage& surface, int x, int y, const char* name) {
    const QImage picture = platform::Picture::load(name).image();
    for (int py = 0; py < picture.height(); ++py)
        for (int px = 0; px < picture.width(); ++px)
            if (surface.pixel(x + px, y + py) != picture.pixel(px, py)) return false;
    return true;
}
