#include "ui/vimo1.h"

#include <QScopeGuard>
#include <utility>

#include "platform/application/application.h"
#include "platform/controls/picture.h"
#include "platform/desktop/screen_reader.h"
#include "platform/desktop/shell_open.h"
#include "platform/desktop/tick_count.h"
#include "platform/sound/beep.h"
#include "ui/logo_url.h"
#include "ui/orbit_colors.h"
#include "ui/scene.h"

namespace {

constexpr int kFullTank = 100;
constexpr int kCountdownSeconds = 5;
constexpr std::uint32_t kSecondMs = 1000;
constexpr std::uint32_t kBeepHz = 5000;
constexpr std::uint32_t kBeepMs = 100;

// The longest a timer sleeps, about a second of its ticks: the sky's words stay that fresh
// whatever the Moon does.
int longestSleepTicks(const platform::Timer& timer) {
    return static_cast<int>(kSecondMs) / timer.effectiveInterval();
}

}  // namespace

// A player's action acts on the sky as it stands at its moment: it first takes the steps the
// sleeping Moon owes, and the satellite with it, which wakes both timers.
template <typename Control, typename Signal>
void TForm1::onPlayerAction(Control* control, Signal signal, void (TForm1::*handler)()) {
    connect(control, signal, this, [this, handler] {
        Timer2->wakeUp();
        (this->*handler)();
    });
}

TForm1::TForm1() {
    // The layout names a bitmap font that Linux desktops do not carry; these share its look
    // and come closest to its widths, so captions fit their boxes.
    substituteFont(QStringLiteral("MS Sans Serif"),
                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    setupUi(this);
    setWindowIcon(platform::programIcon());
    colorbox->setColors(orbitColors());
    // Traces start white; the new list alone would start at its first colour, black.
    colorbox->setSelectedColor(platform::white);
    connect(pic, &platform::PaintBox::paint, this, &TForm1::onpicpaint);
    // What the sleeping Moon owes is drawn before the repaint, and the tick after it
    // brings the Moon back wherever the repaint covered it.
    connect(pic, &platform::PaintBox::aboutToPaint, Timer2, &platform::Timer::wakeUp);
    traceColor_ = colorbox->selectedColor();
    onPlayerAction(colorbox, &QComboBox::currentIndexChanged, &TForm1::colorboxChange);
    Timer1->keepPhaseWith(*Timer2);
    onPlayerAction(comcls, &QPushButton::clicked, &TForm1::comclsClick);
    connect(Timer2, &platform::Timer::timeout, this, &TForm1::Timer2Timer);
    onPlayerAction(comstart, &QPushButton::clicked, &TForm1::comstartClick);
    connect(Timer1, &platform::Timer::timeout, this, &TForm1::Timer1Timer);
    onPlayerAction(comup, &QPushButton::clicked, &TForm1::comupClick);
    onPlayerAction(comdown, &QPushButton::clicked, &TForm1::comdownClick);
    onPlayerAction(comleft, &QPushButton::clicked, &TForm1::comleftClick);
    onPlayerAction(comright, &QPushButton::clicked, &TForm1::comrightClick);
    connect(Image1, &platform::ImageBox::clicked, this, &TForm1::onquiboclick);
    bindSteeringKeys();
    news_.emplace(this, pic, kSecondMs);
}

// Players of a game with four arrow buttons expect the arrow keys to steer, and the
// keypad's 8, 2, 4 and 6 around its 5 as well. A screen reader's desktop layout reads the
// screen with the keypad, and in both Num Lock states: Qt's bridge never tells it Num Lock,
// so it takes the digits for the arrows. With one running, the keypad is left to it rather
// than steering too: its keys are the reader's commands then, and the arrow keys alone steer.
void TForm1::bindSteeringKeys() {
    const std::pair<Qt::Key, QPushButton*> arrows[] = {{Qt::Key_Up, comup},
                                                       {Qt::Key_Down, comdown},
                                                       {Qt::Key_Left, comleft},
                                                       {Qt::Key_Right, comright}};
    const bool screenReader = platform::screenReaderRunning();
    for (const auto& [key, button] : arrows) {
        setKeyButton(key, button);
        if (screenReader) ignoreKey(Qt::KeypadModifier | key);
    }
    if (screenReader) return;
    const std::pair<Qt::Key, QPushButton*> keypad[] = {
        {Qt::Key_8, comup}, {Qt::Key_2, comdown}, {Qt::Key_4, comleft}, {Qt::Key_6, comright}};
    for (const auto& [key, button] : keypad) setKeyButton(Qt::KeypadModifier | key, button);
}

void TForm1::FormCreate() {
    crash->setVisible(false);
    sim::initSimulation(state, pic->width(), pic->height());
    const std::pair<platform::BitmapButton*, const char*> glyphs[] = {
        {comup, "up"}, {comdown, "down"}, {comleft, "left"}, {comright, "right"}};
    for (const auto& [button, name] : glyphs) button->setGlyph(platform::Picture::load(name));
    // The control keeps its own 45 x 45 image, so the logo's last column is cut off.
    Image1->canvas().draw(0, 0, platform::Picture::load("quibo"));
}

void TForm1::onpicpaint() { scene::paintScene(pic->canvas(), state); }

void TForm1::comclsClick() {
    scene::clearOrbits(pic->canvas(), state, pic->width(), pic->height());
}

// The Moon's tick runs for the whole game, so it also keeps the sky's words current, and
// tells the flight's news.
void TForm1::Timer2Timer() {
    mvtvimo();
    news_->describeSky([this] { return sky_words::describeSky(state, skyFacts()); });
    if (Timer1->isActive()) news_->flight(state, power->value());
    sleepMoonTimer();
}

// The steps owed are traced in the colour of their time; the coming ones in the new one.
void TForm1::colorboxChange() {
    traceColor_ = colorbox->selectedColor();
    news_->tell([this] { return colorbox->currentText(); });
}

// Outside a countdown most of the Moon's ticks leave its tile where it is: rather than wake
// the thread for each, the timer sleeps until the tick that moves it and takes the steps
// owed then, all in one wake-up, or earlier when a player's action needs them; the steps and
// the pixels are the same. In flight it sleeps only as long as the satellite's timer does too.
void TForm1::sleepMoonTimer() {
    if (countdownsRunning_ > 0) return;
    // The owed ticks of a sleep each ask again, and the answer is the same step.
    if (moonSteps_ >= moonTileMovesAt_)
        moonTileMovesAt_ =
            moonSteps_ + scene::stepsUntilMoonTileMoves(state, longestSleepTicks(*Timer2));
    Timer2->sleepTicks(static_cast<int>(moonTileMovesAt_ - moonSteps_));
}

// Most of the satellite's ticks plot a pixel that already shows the trace's colour. Its
// steps are pure, so the flight is run ahead on a copy to the first tick that changes the
// sky or ends the flight, and the timer sleeps until then; whatever the player does first
// takes the steps owed and wakes it, so that the look ahead is made again.
void TForm1::sleepSatelliteTimer() {
    // The Moon's tile was drawn into: its next tick draws it again.
    if (!Timer1->isActive() || pic->watchedAreaDrawn()) return;
    Timer1->sleepTicks(scene::stepsUntilTraceChanges(state, pic->surface(), traceColor_.rgb(),
                                                     longestSleepTicks(*Timer1)));
}

sky_words::SkyFacts TForm1::skyFacts() const {
    sky_words::SkyFacts facts;
    if (Timer1->isActive()) {
        facts.stage = sky_words::Stage::Flying;
    } else if (crashedOn_) {
        facts.stage = sky_words::Stage::Crashed;
        facts.hit = *crashedOn_;
    }
    facts.fuel = power->value();
    return facts;
}

// The Moon moves about a tenth of a pixel a tick. While its tile stays put and nothing else
// has been drawn inside it, erasing and drawing it again would give the same pixels, so the
// tick leaves the sky and the screen alone.
void TForm1::mvtvimo() {
    platform::Canvas& canvas = pic->canvas();
    const sim::Body old = state.moon;
    sim::stepMoon(state);
    ++moonSteps_;
    const QRect tile = scene::moonTile(state, state.moon.x, state.moon.y);
    if (tile == scene::moonTile(state, old.x, old.y) && !pic->watchedAreaDrawn()) return;
    scene::eraseMoonSprite(canvas, state, old.x, old.y);
    scene::drawMoonSprite(canvas, state, state.moon.x, state.moon.y);
    pic->watch(tile);
}

// The wait keeps handling events, so the Moon moves, the arrows answer and Start itself
// can run a second countdown inside this one. Closing the game ends every countdown where
// it waits, without a further beep or a launch, rather than letting each run out and launch
// first: the program ends at once, as a player who closes it expects.
void TForm1::comstartClick() {
    if (countdownsRunning_ >= kMaxNestedCountdowns) return;
    ++countdownsRunning_;
    const auto countdownEnded = qScopeGuard([this] { --countdownsRunning_; });
    power->setValue(kFullTank);
    showCountdown(kCountdownSeconds);
    for (int n = kCountdownSeconds; n > 0;) {
        // The thread sleeps between events, each wait ending no later than the second does,
        // rather than polling for events the whole second: the count keeps its times
        // without keeping a core busy.
        const std::uint32_t t0 = platform::GetTickCount();
        std::uint32_t waited = 0;
        do {
            if (!platform::Application::processMessages(kSecondMs + 1 - waited)) return;
            waited = platform::GetTickCount() - t0;
        } while (waited <= kSecondMs);
        --n;
        showCountdown(n);
        platform::Beep(kBeepHz, kBeepMs);
    }
    scene::eraseMoonSprite(pic->canvas(), state, state.moon.x, state.moon.y);
    scene::drawEarth(pic->canvas(), state);
    sim::launchSatellite(state);
    Timer1->setActive(true);
    comstart->setEnabled(false);
    news_->launch(Label2->text(), state, power->value());
}

void TForm1::showCountdown(int seconds) {
    Label2->setText(QString::number(seconds) + QStringLiteral(" s"));
    // The last second is told with the launch.
    if (seconds > 0) news_->countdown(Label2->text());
}

void TForm1::Timer1Timer() { mvtsat(); }

void TForm1::mvtsat() {
    const sim::StepResult result = sim::stepSatellite(state);
    if (result.hitMoon) {
        crashedOn_ = sky_words::Hit::Moon;
        crashproc();
    }
    if (result.hitEarth) {
        crashedOn_ = sky_words::Hit::Earth;
        crashproc();
    }
    if (result.hitMoon || result.hitEarth)
        news_->tell([this] { return sky_words::describeSky(state, skyFacts()); });
    scene::plotTrace(pic->canvas(), state, state.sat.x, state.sat.y, traceColor_);
    sleepSatelliteTimer();
}

void TForm1::crashproc() {
    crash->setVisible(true);
    crash->move(
        scene::spriteCorner(state, state.sat.x, state.sat.y, crash->width() / 2, pic->pos()));
    Timer1->setActive(false);
    comstart->setEnabled(true);
}

void TForm1::comupClick() { thrust(0, -1); }
void TForm1::comdownClick() { thrust(0, 1); }
void TForm1::comleftClick() { thrust(-1, 0); }
void TForm1::comrightClick() { thrust(1, 0); }

// Thrust spends fuel whenever there is some, flying or not: a launch overwrites the
// velocity anyway.
void TForm1::thrust(int dvx, int dvy) {
    if (power->value() <= 0) return;
    state.sat.vx = state.sat.vx + dvx;
    state.sat.vy = state.sat.vy + dvy;
    power->setValue(power->value() - 1);
}

void TForm1::onquiboclick() { openWebPage(logoUrl); }

// Addresses that already name a web scheme at their start pass unchanged, the secure one
// included, rather than only those holding "http://" anywhere: a secure address would
// otherwise reach the browser as "http://https://…". Anything else is taken as a plain host
// and path.
std::string webAddress(const std::string& address) {
    // Read as Latin-1, byte by byte, so only the ASCII letters of the scheme match either case.
    const QLatin1StringView text(address.data(), static_cast<qsizetype>(address.size()));
    const bool hasWebScheme = text.startsWith(QLatin1StringView("http://"), Qt::CaseInsensitive) ||
                              text.startsWith(QLatin1StringView("https://"), Qt::CaseInsensitive);
    return hasWebScheme ? address : "http://" + address;
}

bool openWebPage(const std::string& address) { return platform::shellOpen(webAddress(address)); }
