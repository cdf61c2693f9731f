// Runs one scenario of the desktop layer in a process of its own and reports on stdout;
// the platform tests start it with the environment each scenario needs.
#include <sys/resource.h>
#include <unistd.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/application/application.h"
#include "platform/desktop/shell_open.h"
#include "platform/sound/beep.h"
#include "platform/window/form.h"

namespace {

using platform::Application;

constexpr platform::AppIdentity kIdentity{"probe", "1.2.3.4", "fr_FR", "example.orbavel.Probe"};

class ProbeForm : public platform::Form {
public:
    void FormCreate() { resize(200, 100); }
};

void report(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

// Ends a scenario that would otherwise never end.
void startWatchdog() {
    QTimer::singleShot(10000, [] {
        report("watchdog");
        std::_Exit(2);
    });
}

// The window is closed while a handler goes round processMessages without waiting; the
// program must end, but only once that handler has finished.
int closeDuringBusyHandler(Application& app) {
    ProbeForm& form = app.createForm<ProbeForm>();
    bool closed = false;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(20, &form, [&] {
            form.close();
            closed = true;
            report("closed");
        });
        while (!closed) Application::processMessages();
        for (int i = 0; i < 1000; ++i) Application::processMessages();
        report("handler done");
    });
    startWatchdog();
    const int status = app.run();
    report("event loop ended");
    return status;
}

// The same close while the handler sleeps in processMessages for a minute at a time: the
// close itself wakes it, and the program ends long before the minute is up.
int closeDuringWaitingHandler(Application& app) {
    ProbeForm& form = app.createForm<ProbeForm>();
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(20, &form, [&] {
            form.close();
            report("closed");
        });
        while (Application::processMessages(60000)) {
        }
        report("handler done");
    });
    startWatchdog();
    const int status = app.run();
    report("event loop ended");
    return status;
}

int throwFromHandlers(Application& app) {
    ProbeForm& form = app.createForm<ProbeForm>();
    auto* button = new QPushButton("x", &form);
    QObject::connect(button, &QPushButton::clicked,
                     [] { throw std::runtime_error("boom from a click"); });
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(button, Qt::LeftButton);
        report("carried on after the click");
        QTimer::singleShot(0, [] { throw std::runtime_error("boom from a timer"); });
        QTimer::singleShot(10, &form, [&] {
            report("carried on after the timer");
            form.close();
        });
    });
    startWatchdog();
    return app.run();
}

class FailingForm : public platform::Form {
public:
    void FormCreate() { throw std::runtime_error("boom at creation"); }
};

// The window still opens when its creation handler fails.
int throwAtCreation(Application& app) {
    FailingForm& form = app.createForm<FailingForm>();
    QTimer::singleShot(0, &form, [&] {
        report(form.isVisible() ? "window shown" : "window hidden");
        form.close();
    });
    startWatchdog();
    return app.run();
}

// Beeps the number of times asked, printing how long each call lasted in milliseconds.
int beep(std::uint32_t frequency, std::uint32_t ms, unsigned long times) {
    for (unsigned long i = 0; i < times; ++i) {
        const auto start = std::chrono::steady_clock::now();
        platform::Beep(frequency, ms);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        std::printf("%lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
    }
    return 0;
}

}  // namespace

// Three beeps while the address space has no room for another thread's stack, as under a
// memory limit, then one once it has.
int beepWithoutRoomForAThread(std::uint32_t frequency, std::uint32_t ms) {
    rlimit unlimited{};
    getrlimit(RLIMIT_AS, &unlimited);
    std::ifstream statm("/proc/self/statm");
    unsigned long long pages = 0;
    statm >> pages;
    constexpr rlim_t kSlack = 1 << 20;  // for the heap; a thread's stack takes megabytes
    const rlimit tight{rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + kSlack, unlimited.rlim_max};
    if (setrlimit(RLIMIT_AS, &tight) != 0) return 3;
    beep(frequency, ms, 3);
    setrlimit(RLIMIT_AS, &unlimited);
    return beep(frequency, ms, 1);
}

int main(int argc, char** argv) {
    const std::string scenario = argc > 1 ? argv[1] : "";
    if (scenario == "beep" && (argc == 4 || argc == 5)) {
        return beep(std::stoul(argv[2]), std::stoul(argv[3]), argc == 5 ? std::stoul(argv[4]) : 1);
    }
    if (scenario == "beep-without-thread" && argc == 4) {
        return beepWithoutRoomForAThread(std::stoul(argv[2]), std::stoul(argv[3]));
    }
    Application app(argc, argv, kIdentity);
    app.setTitle("Probe");
    if (scenario == "start") {
        report("started");
        return 0;
    }
    if (scenario == "busy-close") return closeDuringBusyHandler(app);
    if (scenario == "waiting-close") return closeDuringWaitingHandler(app);
    if (scenario == "throw") return throwFromHandlers(app);
    if (scenario == "throw-at-creation") return throwAtCreation(app);
    if (scenario == "qt-words") {
        // One of Qt's own accessible action names, as a screen reader would read it.
        report(qPrintable(QCoreApplication::translate("QAccessibleActionInterface", "Press")));
        return 0;
    }
    if (scenario == "environment" && argc == 3) {
        // What a program the game starts would find in its environment.
        report(qEnvironmentVariableIsSet(argv[2]) ? qgetenv(argv[2]).constData() : "(unset)");
        return 0;
    }
    if (scenario == "open" && argc == 3) {
        report(platform::shellOpen(argv[2]) ? "opened" : "not opened");
        return 0;
    }
    std::fprintf(stderr,
                 "usage: platform_probe "
                 "start|busy-close|waiting-close|throw|throw-at-creation|qt-words|open URL|beep HZ "
                 "MS [TIMES]|beep-without-thread HZ MS\n");
    return 64;
}
