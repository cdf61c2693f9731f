#pragma once

#include <QApplication>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/window/form.h"

class QTranslator;

namespace platform {

struct AppIdentity {
    const char* name;
    const char* version;
    const char* language;   // e.g. "fr_FR"
    const char* desktopId;  // the desktop entry's name, so the desktop matches the window to it
};

// The program's one application object: its event loop, its main window and the default
// report for errors that escape an event handler (one line on standard error, and the
// program carries on: one failed handler need not end a game in play).
class Application {
public:
    // With no usable display, or no platform plugin for it, prints one line naming the cause
    // and ends the program with status 1.
    Application(int& argc, char** argv, const AppIdentity& identity);
    ~Application();

    void setTitle(const std::string& title);

    // Builds the main window from its stored layout (its constructor), then runs its
    // creation handler. An error escaping the handler gets the default report and the
    // window is shown all the same.
    template <class F>
    F& createForm() {
        auto form = std::make_unique<F>();
        reportingErrors([&form] { form->FormCreate(); });
        F& created = *form;
        mainForm_ = std::move(form);
        return created;
    }

    // Shows the main window and runs the event loop until it is closed.
    int run();

    // Handles every pending event (timers, repaints, clicks): true while the program goes on,
    // false once it is ending (its last window closed, or it was told to quit), so that a
    // handler waiting in here can unwind. With nothing pending, the thread first sleeps until
    // an event comes or `waitMs` of the tick counter have passed; with none, it returns at
    // once. A test's stand-in for the tick counter is never waited for.
    static bool processMessages(std::uint32_t waitMs = 0);

private:
    static void reportingErrors(const std::function<void()>& handler);

    std::unique_ptr<QApplication> qt_;
    std::unique_ptr<QTranslator> qtTranslation_;
    std::unique_ptr<Form> mainForm_;
};

}  // namespace platform
