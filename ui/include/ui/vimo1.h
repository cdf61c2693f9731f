#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/window/form.h"
#include "sim/simulation.h"
#include "ui/screen_reader_news.h"
#include "ui/sky_words.h"
#include "ui_vimo1.h"

// The game's one window. Its controls come from the stored layout (vimo1.ui); everything
// the game does happens in the handlers below, on the user-interface thread.
//
// The layout's controls:
//   pic        the sky: Earth, Moon and traces are drawn on it
//   Timer2     the Moon's clock: each tick runs mvtvimo
//   Timer1     the satellite's clock, on while a flight lasts: each tick runs mvtsat
//   comstart   Start: the countdown, then the launch
//   comup, comdown, comleft, comright   the arrows: one unit of thrust each
//   power      the fuel gauge, a hundred units
//   Label4     the countdown's caption; Label2 its value, in the frame Shape1
//   crash      the marker where the last flight ended
//   colorbox   the trace's colour; comcls clears the traces
//   Image1     the maker's logo, a link to the maker's page
// The pictures: "terre" the Earth, "vimo" the Moon, "fond" the sky tile that erases the
// Moon, "quibo" the logo, "up", "down", "left", "right" the arrows' glyphs.
class TForm1 : public platform::Form, public Ui_TForm1 {
public:
    TForm1();

    void FormCreate();     // sky sized, glyphs and logo loaded, marker hidden
    void onpicpaint();     // the sky, the Earth and the Moon at its start
    void comclsClick();    // clears the traces
    void Timer2Timer();    // the Moon's tick
    void mvtvimo();        // erases the Moon, moves it one step, draws it again
    void comstartClick();  // fills the tank, counts down five seconds, launches
    void Timer1Timer();    // the satellite's tick
    void mvtsat();         // moves the satellite one step, plots its trace, ends a crash
    void crashproc();      // shows the marker, stops the flight, enables Start
    void comupClick();     // thrust up
    void comdownClick();   // thrust down
    void comleftClick();   // thrust left
    void comrightClick();  // thrust right
    void onquiboclick();   // opens the maker's page

    // Each countdown nested in another waits on the stack, so their depth has to stop
    // somewhere well before the stack does, whatever the player's hands do: a Start pressed
    // beyond it does nothing, rather than nesting without end.
    static constexpr int kMaxNestedCountdowns = 16;

    sim::SimState state;

private:
    template <typename Control, typename Signal>
    void onPlayerAction(Control* control, Signal signal, void (TForm1::*handler)());
    void bindSteeringKeys();
    void colorboxChange();
    void thrust(int dvx, int dvy);
    sky_words::SkyFacts skyFacts() const;
    void showCountdown(int seconds);

    std::optional<sky_words::Hit> crashedOn_;
    std::optional<ScreenReaderNews> news_;

    void sleepMoonTimer();
    // The Moon's steps taken, and the step at which its tile moves next, as last looked
    // ahead: its path depends on nothing but itself, so one look ahead holds until then.
    std::int64_t moonSteps_ = 0;
    std::int64_t moonTileMovesAt_ = 0;
    void sleepSatelliteTimer();
    // The colour chosen in colorbox, read once per choice.
    platform::Color traceColor_ = platform::white;

    int countdownsRunning_ = 0;
};

// The address as the browser gets it: with the plain web scheme unless it names one.
std::string webAddress(const std::string& address);
// Opens an address in the desktop's browser; true when the browser could be started.
bool openWebPage(const std::string& address);
