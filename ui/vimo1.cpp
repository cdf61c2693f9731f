#include "ui/vimo1.h"

#include <QScopeGuard>
#include <utility>

#include "platform/controls/picture.h"
#include "platform/desktop/screen_reader.h"
#include "platform/desktop/shell_open.h"
#include "platform/desktop/tick_count.h"
#include "platform/sound/beep.h"
#include "platform/window/application.h"
#include "ui/logo_url.h"
#include "ui/orbit_colors.h"
#include "ui/scene.h"

namespace {

constexpr int kFullTank = 100;
constexpr int kCountdownSeconds = 5;
constexpr std::uint32_t kSecondMs = 1000;
constexpr std::uint32_t kBeepHz = 5000;
constexpr std::uint32_t kBeepMs = 100;

QString countdownText(int seconds) { return QString::number(seconds) + QStringLiteral(" s"); }

// The last second and the launch come a tenth of a second apart: one piece of news, so the
// launch does not cut the count short.
QString launchWords() { return countdownText(0) + QStringLiteral(", lancement !"); }

}  // namespace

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
    // The steps owed are traced in the colour of their time; the coming ones in the new one.
    traceColor_ = colorbox->selectedColor();
    connect(colorbox, &QComboBox::currentIndexChanged, this, [this] {
        Timer2->wakeUp();
        traceColor_ = colorbox->selectedColor();
    });
    Timer1->keepPhaseWith(*Timer2);
    connect(comcls, &QPushButton::clicked, this, &TForm1::comclsClick);
    connect(Timer2, &platform::Timer::timeout, this, &TForm1::Timer2Timer);
    connect(comstart, &QPushButton::clicked, this, &TForm1::comstartClick);
    connect(Timer1, &platform::Timer::timeout, this, &TForm1::Timer1Timer);
    connect(comup, &QPushButton::clicked, this, &TForm1::comupClick);
    connect(comdown, &QPushButton::clicked, this, &TForm1::comdownClick);
    connect(comleft, &QPushButton::clicked, this, &TForm1::comleftClick);
    connect(comright, &QPushButton::clicked, this, &TForm1::comrightClick);
    connect(Image1, &platform::ImageBox::clicked, this, &TForm1::onquiboclick);
    bindSteeringKeys();
    skyWords_.emplace(pic, kSecondMs);
    news_ = new platform::Announcer(this);
    connect(colorbox, &QComboBox::currentIndexChanged, this,
            [this] { news_->say([this] { return colorbox->currentText(); }); });
}

// Players of a game with four arrow buttons expect the arrow keys to steer, and the
// keypad's 8, 2, 4 and 6 around its 5 as well. A screen reader's desktop layout reads the
// screen with the keypad, and in both Num Lock states: Qt's bridge never tells it Num Lock,
// so it takes the digits for the arrows. With one, the keypad is left to it and the arrow
// keys alone steer.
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
    Timer2->wakeUp();
    scene::clearOrbits(pic->canvas(), state, pic->width(), pic->height());
}

// The Moon's tick runs for the whole game, so it also keeps the sky's words current, and
// tells the flight's news.
void TForm1::Timer2Timer() {
    mvtvimo();
    skyWords_->refresh([this] { return sky_words::describeSky(state, skyFacts()); });
    if (Timer1->isActive()) tellFlightNews();
    sleepMoonTimer();
}

// Each piece of news is heard out before the next, which tells only what changed since the
// last one, so a listener hears every figure and no figure twice.
void TForm1::tellFlightNews() {
    if (!platform::someoneListens() || news_->speaking()) return;
    const flight_news::Moment now = flight_news::observe(state, power->value());
    const QString words = flight_news::news(toldMoment_, now);
    if (words.isEmpty()) return;
    toldMoment_ = now;
    news_->say([&words] { return words; });
}

// Outside a countdown most of the Moon's ticks leave its tile where it is: the timer sleeps
// until the tick that moves it, and takes the steps owed then, or earlier when a player's
// action needs them. In flight it sleeps only as long as the satellite's timer does too.
void TForm1::sleepMoonTimer() {
    if (countdownsRunning_ > 0) return;
    // The owed ticks of a sleep each ask again, and the answer is the same step.
    if (moonSteps_ >= moonTileMovesAt_)
        moonTileMovesAt_ = moonSteps_ + scene::stepsUntilMoonTileMoves(state, kLongestSleepTicks);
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
                                                     kLongestSleepTicks));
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
    scene::drawSprite(canvas, state, scene::moonErased, old.x, old.y);
    scene::drawSprite(canvas, state, scene::moon, state.moon.x, state.moon.y);
    pic->watch(tile);
}

// The wait keeps handling events, so the Moon moves, the arrows answer and Start itself
// can run a second countdown inside this one. Closing the game ends every countdown where
// it waits, without a further beep or a launch: the program ends at once.
void TForm1::comstartClick() {
    if (countdownsRunning_ >= kMaxNestedCountdowns) return;
    Timer2->wakeUp();
    ++countdownsRunning_;
    const auto countdownEnded = qScopeGuard([this] { --countdownsRunning_; });
    power->setValue(kFullTank);
    showCountdown(kCountdownSeconds);
    for (int n = kCountdownSeconds; n > 0;) {
        // The thread sleeps between events, each wait ending no later than the second does.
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
    scene::drawSprite(pic->canvas(), state, scene::moonErased, state.moon.x, state.moon.y);
    scene::drawSprite(pic->canvas(), state, scene::earth, 0, 0);
    sim::launchSatellite(state);
    Timer1->setActive(true);
    comstart->setEnabled(false);
    news_->say(launchWords);
    toldMoment_ = flight_news::observe(state, power->value());
}

void TForm1::showCountdown(int seconds) {
    Label2->setText(countdownText(seconds));
    if (seconds > 0) news_->say([seconds] { return countdownText(seconds); });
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
        news_->say([this] { return sky_words::describeSky(state, skyFacts()); });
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
    Timer2->wakeUp();
    if (power->value() <= 0) return;
    state.sat.vx = state.sat.vx + dvx;
    state.sat.vy = state.sat.vy + dvy;
    power->setValue(power->value() - 1);
}

void TForm1::onquiboclick() { openWebPage(logoUrl); }

// Addresses that already name a web scheme pass unchanged; anything else is taken as a
// plain host and path.
std::string webAddress(const std::string& address) {
    // Read as Latin-1, byte by byte, so only the ASCII letters of the scheme match either case.
    const QLatin1StringView text(address.data(), static_cast<qsizetype>(address.size()));
    const bool hasWebScheme = text.startsWith(QLatin1StringView("http://"), Qt::CaseInsensitive) ||
                              text.startsWith(QLatin1StringView("https://"), Qt::CaseInsensitive);
    return hasWebScheme ? address : "http://" + address;
}

bool openWebPage(const std::string& address) { return platform::shellOpen(webAddress(address)); }
