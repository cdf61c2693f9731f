#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <cstdint>
#include <random>
#include <string>

#include "platform/desktop/shell_open.h"
#include "support/game_window.h"
#include "support/gui_helpers.h"
#include "support/printing.h"

namespace {

constexpr int kEventsPerSeed = 5000;
// Events nest inside countdowns and after beeps down to this depth: a Start inside a Start
// inside a Start, and no deeper, so that every storm ends.
constexpr int kMaxDepth = 3;
constexpr double kChanceOnClockRead = 0.1;
constexpr double kChanceAfterBeep = 0.3;
constexpr std::uint32_t kClockStepMs = 50;
// Close enough to the wrap that the clock wraps round during the first countdowns.
constexpr std::uint32_t kClockStart = 0xFFFFFFFFu - 100'000;

// The offscreen platform can neither raise a window nor grab the keyboard, and says so each
// time Space opens the colour drop-down; that tells nothing about the game.
QtMessageHandler forwardedMessages = nullptr;

void dropOffscreenPopupNotes(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (forwardedMessages) forwardedMessages(type, context, message);
}

struct StormCounts {
    int countdownEvents = 0;  // events that arrived while a countdown waited
    int countdownStarts = 0;  // of those, clicks on an enabled Start: nested countdowns
    int afterBeepEvents = 0;
    int crashes = 0;
    int logoClicks = 0;
    int pagesOpened = 0;
};

// Random player input on the real window: clicks on every control, focus keys, colour
// choices and timer events, some of them arriving in the middle of countdowns and right
// after beeps. Every event, nested or not, is followed by a check of the game's invariants.
class Storm {
public:
    Storm(TForm1& form, std::uint32_t seed);
    ~Storm();
    Storm(const Storm&) = delete;
    Storm& operator=(const Storm&) = delete;

    void run(int events);
    const StormCounts& counts() const { return counts_; }

private:
    struct Action {
        const char* name;
        int weight;
        void (Storm::*perform)();
    };
    static const Action kActions[];

    void performRandomAction();
    void maybeInterrupt(double p, int& counter);
    void checkInvariants() const;
    void watchThrust(QPushButton* arrow, int dvx, int dvy);

    void clickStart();
    void clickUp() { QTest::mouseClick(form_.comup, Qt::LeftButton); }
    void clickDown() { QTest::mouseClick(form_.comdown, Qt::LeftButton); }
    void clickLeft() { QTest::mouseClick(form_.comleft, Qt::LeftButton); }
    void clickRight() { QTest::mouseClick(form_.comright, Qt::LeftButton); }
    void clickClearOrbits() { QTest::mouseClick(form_.comcls, Qt::LeftButton); }
    void clickLogo();
    void pickColor();
    void pressTab() { pressKey(form_, Qt::Key_Tab); }
    void pressShiftTab() { pressKey(form_, Qt::Key_Tab, Qt::ShiftModifier); }
    void pressSpace() { pressKey(form_, Qt::Key_Space); }
    void pressEnter() { pressKey(form_, Qt::Key_Return); }
    void pressArrow();
    void fireSatellite();
    void fireMoon();

    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    TForm1& form_;
    std::mt19937 random_;
    FakeClock clock_{kClockStart, kClockStepMs};
    BeepRecorder beeps_;
    int depth_ = 0;
    int fuelAtRelease_ = 0;
    sim::Body satAtRelease_;
    StormCounts counts_;
    // The events left by clock reads, dropped with the storm.
    QObject pending_;
};

const Storm::Action Storm::kActions[] = {
    {"click Start", 4, &Storm::clickStart},
    {"click up", 3, &Storm::clickUp},
    {"click down", 3, &Storm::clickDown},
    {"click left", 3, &Storm::clickLeft},
    {"click right", 3, &Storm::clickRight},
    {"click Effacer orbites", 2, &Storm::clickClearOrbits},
    {"click the logo", 1, &Storm::clickLogo},
    {"pick a colour", 2, &Storm::pickColor},
    {"Tab", 2, &Storm::pressTab},
    {"Shift+Tab", 2, &Storm::pressShiftTab},
    {"Space", 2, &Storm::pressSpace},
    {"Enter", 2, &Storm::pressEnter},
    {"arrow key", 2, &Storm::pressArrow},
    {"satellite ticks", 6, &Storm::fireSatellite},
    {"Moon ticks", 3, &Storm::fireMoon},
};

Storm::Storm(TForm1& form, std::uint32_t seed) : form_(form), random_(seed), beeps_(form) {
    // The game takes events only where it waits for them, as a countdown does: a clock read
    // leaves its event there, not inside the code that read it (a timer's, a thrust's).
    clock_.onRead = [this](int) {
        QTimer::singleShot(0, &pending_,
                           [this] { maybeInterrupt(kChanceOnClockRead, counts_.countdownEvents); });
    };
    // A real beep handles no events; this proves nothing breaks if one comes right after.
    beeps_.onBeep = [this] { maybeInterrupt(kChanceAfterBeep, counts_.afterBeepEvents); };
    forwardedMessages = qInstallMessageHandler(dropOffscreenPopupNotes);
    platform::replaceShellOpener([this](const std::string& address) {
        EXPECT_TRUE(address.starts_with("http://")) << address;
        ++counts_.pagesOpened;
        return chance(0.5);
    });
    watchThrust(form_.comup, 0, -1);
    watchThrust(form_.comdown, 0, 1);
    watchThrust(form_.comleft, -1, 0);
    watchThrust(form_.comright, 1, 0);
    form_.activateWindow();
    form_.comstart->setFocus();
}

Storm::~Storm() {
    platform::replaceShellOpener({});
    qInstallMessageHandler(forwardedMessages);
}

void Storm::run(int events) {
    for (int i = 0; i < events && !::testing::Test::HasFailure(); ++i) {
        SCOPED_TRACE(::testing::Message() << "event " << i);
        performRandomAction();
    }
    EXPECT_EQ(counts_.pagesOpened, counts_.logoClicks);
}

void Storm::performRandomAction() {
    int totalWeight = 0;
    for (const Action& action : kActions) totalWeight += action.weight;
    int pick = between(0, totalWeight - 1);
    const Action* chosen = kActions;
    while (pick >= chosen->weight) pick -= (chosen++)->weight;

    SCOPED_TRACE(::testing::Message() << "depth " << depth_ + 1 << ": " << chosen->name);
    ++depth_;
    (this->*chosen->perform)();
    // The player closes a drop-down that Space opened before doing anything else.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    checkInvariants();
    --depth_;
}

void Storm::maybeInterrupt(double p, int& counter) {
    if (depth_ >= kMaxDepth || ::testing::Test::HasFailure() || !chance(p)) return;
    ++counter;
    performRandomAction();
}

void Storm::checkInvariants() const {
    const int fuel = form_.power->value();
    EXPECT_GE(fuel, 0);
    EXPECT_LE(fuel, 100);
    EXPECT_NE(form_.comstart->isEnabled(), form_.Timer1->isActive());
    const QString countdown = form_.Label2->text();
    EXPECT_TRUE(countdown.size() == 3 && countdown[0] >= '0' && countdown[0] <= '5' &&
                countdown.endsWith(" s"))
        << countdown.toStdString();
}

// Each release records the fuel and the velocity, so the click that comes with it can be
// checked for spending exactly one unit on exactly one unit of velocity, whatever state the
// game is in. Not the press: the window holds a key's release back a moment, and the game
// may have launched in between.
void Storm::watchThrust(QPushButton* arrow, int dvx, int dvy) {
    QObject::connect(arrow, &QAbstractButton::released, arrow, [this] {
        // A player's action first takes the steps the sleeping timers owe; taken here, so
        // that the thrust alone lies between the release and the click.
        form_.Timer2->wakeUp();
        fuelAtRelease_ = form_.power->value();
        satAtRelease_ = form_.state.sat;
    });
    // Connected after the game's handler, so this runs once the thrust is done.
    QObject::connect(arrow, &QAbstractButton::clicked, arrow, [this, dvx, dvy] {
        const bool spent = fuelAtRelease_ > 0;
        EXPECT_EQ(form_.power->value(), spent ? fuelAtRelease_ - 1 : 0);
        sim::Body expected = satAtRelease_;
        if (spent) {
            expected.vx += dvx;
            expected.vy += dvy;
        }
        EXPECT_EQ(form_.state.sat, expected);
    });
}

// Only a countdown reads the clock or beeps, so any nested event arrives during one.
void Storm::clickStart() {
    if (depth_ > 1 && form_.comstart->isEnabled()) ++counts_.countdownStarts;
    QTest::mouseClick(form_.comstart, Qt::LeftButton);
}

void Storm::clickLogo() {
    ++counts_.logoClicks;
    QTest::mouseClick(form_.Image1, Qt::LeftButton, {}, QPoint(20, 20));
}

void Storm::pickColor() {
    form_.colorbox->setCurrentIndex(between(0, form_.colorbox->count() - 1));
}

void Storm::pressArrow() {
    const Qt::Key arrows[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
    pressKey(form_, arrows[between(0, 3)]);
}

void Storm::fireSatellite() {
    const bool flying = form_.Timer1->isActive();
    for (int ticks = between(1, 200); ticks > 0; --ticks) form_.Timer1->fire();
    if (flying && !form_.Timer1->isActive()) ++counts_.crashes;
}

void Storm::fireMoon() {
    for (int ticks = between(1, 20); ticks > 0; --ticks) form_.Timer2->fire();
}

class ClickStorm : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(ClickStorm, KeepsFuelInRangeAndStartEnabledExactlyWhenNotFlying) {
    SCOPED_TRACE(::testing::Message() << "seed " << GetParam());
    GameWindow window;
    Storm storm(window.form, GetParam());
    storm.run(kEventsPerSeed);
    const StormCounts& counts = storm.counts();
    RecordProperty("countdownEvents", counts.countdownEvents);
    RecordProperty("countdownStarts", counts.countdownStarts);
    RecordProperty("afterBeepEvents", counts.afterBeepEvents);
    RecordProperty("crashes", counts.crashes);
    RecordProperty("logoClicks", counts.logoClicks);
    // A storm that never reached these states would prove little.
    EXPECT_GT(counts.countdownStarts, 0);
    EXPECT_GT(counts.afterBeepEvents, 0);
    EXPECT_GT(counts.crashes, 0);
    EXPECT_GT(counts.logoClicks, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ClickStorm, ::testing::Values(1u, 2024u, 31337u, 4000000007u),
                         ::testing::PrintToStringParamName());

}  // namespace
