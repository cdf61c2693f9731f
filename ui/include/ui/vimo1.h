#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/form.h"
#include "sim/simulation.h"
#include "ui_vimo1.h"

// The game's one window. Its controls come from the stored layout (vimo1.ui); everything
// the game does happens in the handlers below, on the user-interface thread.
class TForm1 : public platform::Form, public Ui_TForm1 {
public:
    TForm1();

    void FormCreate();
    void onpicpaint();
    void comclsClick();
    void Timer2Timer();
    void mvtvimo();
    void comstartClick();
    void Timer1Timer();
    void mvtsat();
    void crashproc();
    void comupClick();
    void comdownClick();
    void comleftClick();
    void comrightClick();
    void onquiboclick();

    sim::SimState state;

private:
    void thrust(int dvx, int dvy);

    // The paint box's draw count right after the Moon was last drawn.
    std::optional<std::uint64_t> drawCountAfterMoon_;
};

// Opens an address in the desktop's browser; true when the browser could be started.
bool openWebPage(const std::string& address);
