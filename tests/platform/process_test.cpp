/*
 * Starts the probe as a separate process under environments built for each case, then compares its
 * exit status and the exact text on stdout and stderr, so one stray line fails a test. Most tests
 * go through runProbe and expectEnded; the missing-plugin test drives QProcess itself because it
 * runs a copy of the probe from another folder. The browser test needs a real display platform, so
 * it starts a virtual X server, puts a small script in the browser's place and reads back the file
 * that script writes.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "probe.h"

namespace {

TEST(Application, WithoutADisplayPrintsOneLineAndExitsWithStatusOne) {
    // The last case relies on no X server running as display 97 on the test machine.
    const struct {
        const char* name;
        const char* platform;  // null: the default one
        const char* display;   // null: unset
    } cases[] = {
        {"default platform, no session", nullptr, nullptr},
        {"xcb, no DISPLAY", "xcb", nullptr},
        {"xcb, no X server behind DISPLAY", "xcb", ":97"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // These variables steer Qt's choice of platform, so the machine's own values go first and
        // a null field in the case then really means unset. QT_DEBUG_PLUGINS would add lines to
        // stderr and break the exact comparison.
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY",
                                 "XDG_SESSION_TYPE", "QT_DEBUG_PLUGINS"}) {
            env.remove(name);
        }
        if (c.platform) env.insert("QT_QPA_PLATFORM", c.platform);
        if (c.display) env.insert("DISPLAY", c.display);

        // Passing env replaces the default offscreen one, under which the probe would need no
        // display.
        const ProbeResult run = runProbe({"start"}, env);

        expectEnded(run, 1, "",
                    "probe: cannot open the display; set DISPLAY or run under a desktop session\n");
    }
}

// A Wayland desktop whose Qt lacks the Wayland plugin: the probe runs from a folder of its
// own whose qt.conf gives it a plugin folder with the X11 plugin alone.
TEST(Application, WithoutThePlatformPluginItsDesktopNeedsSaysSoInOneLine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString probe = dir.filePath("probe");
    // Qt reads qt.conf from the folder of the running executable. A symbolic link would resolve to
    // the probe's original folder, so the file has to be copied.
    ASSERT_TRUE(QFile::copy(PLATFORM_PROBE, probe));
    ASSERT_TRUE(QDir(dir.path()).mkpath("plugins/platforms"));
    ASSERT_TRUE(QFile::link(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqxcb.so",
                            dir.filePath("plugins/platforms/libqxcb.so")));
    QFile conf(dir.filePath("qt.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("[Paths]\nPlugins = " + QFile::encodeName(dir.filePath("plugins")) + "\n");
    // Closing flushes the file, so the probe started below reads it whole.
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
        // The two plugin path variables could lead Qt to folders outside the one qt.conf names,
        // where a Wayland plugin may be installed.
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "QT_PLUGIN_PATH",
                                 "QT_QPA_PLATFORM_PLUGIN_PATH", "QT_DEBUG_PLUGINS"}) {
            env.remove(name);
        }
        // These two only make the session look like Wayland; the expected message is about the
        // plugin, so no compositor has to listen on that name.
        env.insert("WAYLAND_DISPLAY", "wayland-0");
        env.insert("XDG_SESSION_TYPE", "wayland");
        if (c.platform) env.insert("QT_QPA_PLATFORM", c.platform);

        QProcess run;
        run.setProcessEnvironment(env);
        run.start(probe, {"start"});
        // False after 30 seconds or if the probe never started. The assertion then leaves the
        // test, and the destructor of QProcess kills a probe still running.
        ASSERT_TRUE(run.waitForFinished(30000));
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), 1);
        EXPECT_EQ(run.readAllStandardOutput().toStdString(), "");
        EXPECT_EQ(run.readAllStandardError().toStdString(),
                  "probe: Qt's platform plugin \"wayland\" is not installed\n");
    }
}

TEST(Application, QtsOwnWordsComeInFrench) {
    const ProbeResult run = runProbe({"qt-words"});

    expectEnded(run, 0, "Appuyer\n", "");
}

TEST(Application, ClosingTheWindowDuringABusyHandlerEndsTheLoopOnlyAfterTheHandler) {
    const ProbeResult run = runProbe({"busy-close"});
    // The order of the lines is the point: the close is noticed while the handler still runs, yet
    // the loop ends last.
    expectEnded(run, 0, "closed\nhandler done\nevent loop ended\n", "");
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

// A virtual X server for what only a real desktop platform offers.
class VirtualDisplay {
public:
    // Each early way out leaves name_ empty, which the test reads as having no display and skips.
    VirtualDisplay() {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty()) return;
        server_.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp"});
        if (!server_.waitForStarted(5000)) return;
        // Xvfb prints the number of the display it found free once it accepts clients.
        while (!server_.canReadLine() && server_.waitForReadyRead(10000)) {
        }
        // The wait above also ends on a timeout or when the server exits; the line is then empty
        // and so is the name. A printed "99" becomes ":99".
        const QByteArray number = server_.readLine().trimmed();
        if (!number.isEmpty()) name_ = ":" + QString::fromLatin1(number);
    }
    // Asks the server to end first, so it can clean up after itself, and kills it only after five
    // seconds. The last wait collects a killed process and returns at once for one that has
    // already ended.
    ~VirtualDisplay() {
        if (server_.state() == QProcess::NotRunning) return;
        server_.terminate();
        if (!server_.waitForFinished(5000)) server_.kill();
        server_.waitForFinished(5000);
    }

    QString name() const { return name_; }

private:
    QProcess server_;
    QString name_;
};

// The browser the desktop names in $BROWSER gets the address as one argument, untouched by
// any shell.
TEST(ShellOpen, HandsTheAddressToTheDesktopsBrowser) {
    const VirtualDisplay display;
    if (display.name().isEmpty()) GTEST_SKIP() << "no Xvfb to stand in for the desktop";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString received = dir.filePath("received");
    const QString browser = dir.filePath("browser");
    {
        // The inner scope closes the script before it is run: Linux refuses to execute a file
        // still open for writing.
        QFile script(browser);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The address goes to a .part file that is then renamed, so the wait below never finds a
        // half-written result. mv has its full path because PATH will hold the temporary folder
        // alone.
        script.write(
            QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1.part' && /bin/mv '%1.part' '%1'\n")
                .arg(received)
                .toUtf8());
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", display.name());
    env.insert("PATH", dir.path());  // no xdg-open: the desktop's $BROWSER is used
    env.insert("BROWSER", browser);
    // A value left over from the machine could name another browser in place of the script.
    env.remove("DEFAULT_BROWSER");

    // A shell would give the semicolon and the $( ) a meaning of their own, so an address passed
    // through one would not arrive whole. Running in the temporary folder puts a relative "pwned"
    // where the last check looks.
    const ProbeResult run =
        runProbe({"open", "http://example.org/a;b$(touch pwned)"}, env, dir.path());

    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.out.toStdString(), "opened\n");
    // The probe can end before the browser script has written its file, hence the wait of up to
    // ten seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(received); }, 10000));
    QFile file(received);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The space is percent-encoded as in any URL; the other characters arrive as given.
    EXPECT_EQ(file.readAll().toStdString(), "http://example.org/a;b$(touch%20pwned)");
    EXPECT_FALSE(QFile::exists(dir.filePath("pwned")));
}

}  // namespace
