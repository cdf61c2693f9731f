#include "platform/application/application.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "../probe.h"
#include "platform/desktop/tick_count.h"

namespace {

TEST(Application, WithoutADisplayPrintsOneLineAndExitsWithStatusOne) {
    QTemporaryDir runtime;  // where a Wayland client looks for its compositor's socket
    ASSERT_TRUE(runtime.isValid());
    const struct {
        const char* name;
        const char* platform;        // null: the default one
        const char* display;         // null: unset
        const char* waylandDisplay;  // null: unset
        const char* line;
    } cases[] = {
        {"default platform, no session", nullptr, nullptr, nullptr,
         "probe: cannot open the display; set DISPLAY or run under a desktop session\n"},
        {"xcb, no DISPLAY", "xcb", nullptr, nullptr,
         "probe: cannot open the display; set DISPLAY or run under a desktop session\n"},
        {"xcb, no X server behind DISPLAY", "xcb", ":97", nullptr,
         "probe: cannot open the display (DISPLAY=:97): could not connect to display :97\n"},
        {"default platform, no X server behind DISPLAY", nullptr, ":97", nullptr,
         "probe: cannot open the display (DISPLAY=:97): could not connect to display :97\n"},
        {"default platform, neither display answers", nullptr, ":97", "no-compositor",
         "probe: cannot open the display (WAYLAND_DISPLAY=no-compositor, DISPLAY=:97): Failed "
         "to create wl_display (No such file or directory); could not connect to display :97\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY",
                                 "XDG_SESSION_TYPE", "QT_DEBUG_PLUGINS"}) {
            env.remove(name);
        }
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        if (c.platform) env.insert("QT_QPA_PLATFORM", c.platform);
        if (c.display) env.insert("DISPLAY", c.display);
        if (c.waylandDisplay) env.insert("WAYLAND_DISPLAY", c.waylandDisplay);

        const ProbeResult run = runProbe({"start"}, env);

        expectEnded(run, 1, "", c.line);
    }
}

// A Wayland desktop whose Qt lacks the Wayland plugin: the probe runs from a folder of its
// own whose qt.conf gives it a plugin folder with the X11 plugin alone.
TEST(Application, WithoutThePlatformPluginItsDesktopNeedsSaysSoInOneLine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString probe = dir.filePath("probe");
    ASSERT_TRUE(QFile::copy(PLATFORM_PROBE, probe));
    ASSERT_TRUE(QDir(dir.path()).mkpath("plugins/platforms"));
    ASSERT_TRUE(QFile::link(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqxcb.so",
                            dir.filePath("plugins/platforms/libqxcb.so")));
    QFile conf(dir.filePath("qt.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("[Paths]\nPlugins = " + QFile::encodeName(dir.filePath("plugins")) + "\n");
    conf.close();
    const struct {
        const char* name;
        const char* platform;  // null: the default one
    } cases[] = {
        {"chosen by Qt", nullptr},
        {"asked for", "wayland"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "QT_PLUGIN_PATH",
                                 "QT_QPA_PLATFORM_PLUGIN_PATH", "QT_DEBUG_PLUGINS"}) {
            env.remove(name);
        }
        env.insert("WAYLAND_DISPLAY", "wayland-0");
        env.insert("XDG_SESSION_TYPE", "wayland");
        if (c.platform) env.insert("QT_QPA_PLATFORM", c.platform);

        const ProbeResult run = runProgram(probe, {"start"}, env);

        expectEnded(run, 1, "", "probe: Qt's platform plugin \"wayland\" is not installed\n");
    }
}

TEST(Application, QtsOwnWordsComeInFrench) {
    const ProbeResult run = runProbe({"qt-words"});

    expectEnded(run, 0, "Appuyer\n", "");
}

// The game chooses how Qt sends its frames to the X server only for its own start: the
// programs it opens later inherit nothing of it, and a user's own setting stays as it was.
TEST(Application, TheFramesChoiceLeavesTheEnvironmentAsItFoundIt) {
    const struct {
        const char* name;
        const char* usersValue;  // null: unset
        const char* afterStart;
    } cases[] = {
        {"unset by the user", nullptr, "(unset)\n"},
        {"set by the user", "0", "0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment env = offscreenEnvironment();
        env.remove("QT_XCB_NO_MITSHM");
        if (c.usersValue) env.insert("QT_XCB_NO_MITSHM", c.usersValue);

        const ProbeResult run = runProbe({"environment", "QT_XCB_NO_MITSHM"}, env);

        expectEnded(run, 0, c.afterStart, "");
    }
}

TEST(Application, ClosingTheWindowDuringABusyHandlerEndsTheLoopOnlyAfterTheHandler) {
    const ProbeResult run = runProbe({"busy-close"});
    expectEnded(run, 0, "closed\nhandler done\nevent loop ended\n", "");
}

TEST(Application, ClosingTheWindowWakesAHandlerWaitingForEvents) {
    const ProbeResult run = runProbe({"waiting-close"});
    expectEnded(run, 0, "closed\nhandler done\nevent loop ended\n", "");
}

// How often the thread went to sleep in the event dispatcher while `run` ran.
int sleepsDuring(const std::function<void()>& run) {
    int sleeps = 0;
    const QMetaObject::Connection counting =
        QObject::connect(QAbstractEventDispatcher::instance(),
                         &QAbstractEventDispatcher::aboutToBlock, [&sleeps] { ++sleeps; });
    run();
    QObject::disconnect(counting);
    return sleeps;
}

// A handler that waits sleeps until the next event: it wakes with it, not at the end of the
// wait, and handles it there.
TEST(Application, AWaitForEventsSleepsUntilTheFirstOne) {
    // Far beyond any late wake-up of a loaded machine, far short of the wait.
    constexpr qint64 kWokenByTheEventMs = 30000;
    bool handled = false;
    QTimer::singleShot(30, [&handled] { handled = true; });
    QElapsedTimer elapsed;
    elapsed.start();
    const int sleeps = sleepsDuring([&handled] {
        while (!handled) ASSERT_TRUE(platform::Application::processMessages(600000));
    });
    EXPECT_GE(sleeps, 1);
    EXPECT_LT(elapsed.elapsed(), kWokenByTheEventMs);
}

// A test's clock moves only when the test reads it: waiting for it would never end.
TEST(Application, AWaitOnATestsClockHandlesWhatIsPendingAndReturns) {
    platform::replaceTickCounter([] { return 0u; });
    bool handled = false;
    QTimer::singleShot(0, [&handled] { handled = true; });
    const int sleeps = sleepsDuring([] { platform::Application::processMessages(600000); });
    platform::replaceTickCounter({});
    EXPECT_TRUE(handled);
    EXPECT_EQ(sleeps, 0);
}

TEST(Application, ErrorsEscapingHandlersAreReportedInOneLineAndTheProgramCarriesOn) {
    // Qt's widget code is built without exceptions, so the frames an escaping error skips
    // never free their locals: a leak report there would be about Qt, not about the report.
    QProcessEnvironment env = offscreenEnvironment();
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    const ProbeResult run = runProbe({"throw"}, env);
    expectEnded(run, 0, "carried on after the click\ncarried on after the timer\n",
                "Probe: boom from a click\nProbe: boom from a timer\n");
}

TEST(Application, AnErrorInTheCreationHandlerIsReportedAndTheWindowStillOpens) {
    const ProbeResult run = runProbe({"throw-at-creation"});
    expectEnded(run, 0, "window shown\n", "Probe: boom at creation\n");
}

}  // namespace
