#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

struct ProbeResult {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QString out, err;
};

QProcessEnvironment offscreenEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

ProbeResult runProbe(const QStringList& arguments,
                     const QProcessEnvironment& env = offscreenEnvironment(),
                     const QString& workingDirectory = {}) {
    QProcess probe;
    probe.setProcessEnvironment(env);
    if (!workingDirectory.isEmpty()) probe.setWorkingDirectory(workingDirectory);
    probe.start(PLATFORM_PROBE, arguments);
    ProbeResult result;
    result.finished = probe.waitForFinished(30000);
    result.status = probe.exitStatus();
    result.exitCode = probe.exitCode();
    result.out = QString::fromUtf8(probe.readAllStandardOutput());
    result.err = QString::fromUtf8(probe.readAllStandardError());
    return result;
}

// The probe ended by itself, with this status and exactly these lines printed.
void expectEnded(const ProbeResult& run, int exitCode, const std::string& out,
                 const std::string& err) {
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, exitCode);
    EXPECT_EQ(run.out.toStdString(), out);
    EXPECT_EQ(run.err.toStdString(), err);
}

TEST(Application, WithoutADisplayPrintsOneLineAndExitsWithStatusOne) {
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
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY",
                                 "XDG_SESSION_TYPE", "QT_DEBUG_PLUGINS"}) {
            env.remove(name);
        }
        if (c.platform) env.insert("QT_QPA_PLATFORM", c.platform);
        if (c.display) env.insert("DISPLAY", c.display);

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

        QProcess run;
        run.setProcessEnvironment(env);
        run.start(probe, {"start"});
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
    VirtualDisplay() {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty()) return;
        server_.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp"});
        if (!server_.waitForStarted(5000)) return;
        // Xvfb prints the number of the display it found free once it accepts clients.
        while (!server_.canReadLine() && server_.waitForReadyRead(10000)) {
        }
        const QByteArray number = server_.readLine().trimmed();
        if (!number.isEmpty()) name_ = ":" + QString::fromLatin1(number);
    }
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
        QFile script(browser);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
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
    env.remove("DEFAULT_BROWSER");

    const ProbeResult run =
        runProbe({"open", "http://example.org/a;b$(touch pwned)"}, env, dir.path());

    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.out.toStdString(), "opened\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(received); }, 10000));
    QFile file(received);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), "http://example.org/a;b$(touch%20pwned)");
    EXPECT_FALSE(QFile::exists(dir.filePath("pwned")));
}

// What ALSA wrote into a WAV file: mono 16-bit samples and their rate.
struct Recording {
    int rate = 0;
    std::vector<std::int16_t> samples;
};

std::uint32_t le32(const QByteArray& bytes, qsizetype at) {
    std::uint32_t value;
    std::memcpy(&value, bytes.constData() + at, 4);
    return value;
}

Recording readWav(const QString& path) {
    QFile file(path);
    Recording recording;
    if (!file.open(QIODevice::ReadOnly)) return recording;
    const QByteArray wav = file.readAll();
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") return recording;
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(at, 4);
        const std::uint32_t size = le32(wav, at + 4);
        if (id == "fmt ") recording.rate = int(le32(wav, at + 12));
        if (id == "data") {
            // The length may not have been filled in; the samples run to the end then.
            const qsizetype end = std::min<qsizetype>(wav.size(), at + 8 + qsizetype(size));
            recording.samples.resize(std::size_t(end - at - 8) / 2);
            std::memcpy(recording.samples.data(), wav.constData() + at + 8,
                        recording.samples.size() * 2);
            break;
        }
        at += 8 + size + (size % 2);
    }
    return recording;
}

class BeepTest : public ::testing::Test {
protected:
    // Runs one beep in a probe whose ALSA configuration is `config` alone.
    ProbeResult beepWith(const QString& config, const QStringList& tone) {
        const QString path = dir.filePath("asound.conf");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write(config.toUtf8());
        file.close();
        QProcessEnvironment env = offscreenEnvironment();
        env.insert("ALSA_CONFIG_PATH", path);
        return runProbe(QStringList{"beep"} + tone, env);
    }

    QTemporaryDir dir;
};

TEST_F(BeepTest, PlaysTheToneThroughTheDefaultDevice) {
    const QString wav = dir.filePath("beep.wav");
    const ProbeResult run = beepWith(QStringLiteral("pcm.!default {\n"
                                                    "    type file\n"
                                                    "    slave.pcm { type null }\n"
                                                    "    file \"%1\"\n"
                                                    "    format \"wav\"\n"
                                                    "}\n")
                                         .arg(wav),
                                     {"5000", "100"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err.toStdString(), "");
    EXPECT_GE(run.out.trimmed().toInt(), 100) << "returns no sooner than the tone ends";

    const Recording recording = readWav(wav);
    ASSERT_EQ(recording.rate, 48000);
    std::size_t sounding = 0, crossings = 0;
    std::int16_t last = 0;
    for (const std::int16_t sample : recording.samples) {
        if (sample == 0) continue;
        ++sounding;
        if (last != 0 && (sample > 0) != (last > 0)) ++crossings;
        last = sample;
    }
    const double seconds = double(sounding) / recording.rate;
    EXPECT_NEAR(seconds, 0.100, 0.005);
    EXPECT_NEAR(crossings / 2.0 / seconds, 5000, 100);
}

TEST_F(BeepTest, WithoutADeviceWaitsAsLongInSilence) {
    const ProbeResult run = beepWith("pcm.!default { type hw; card 99 }\n", {"5000", "100"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err.toStdString(), "");
    EXPECT_GE(run.out.trimmed().toInt(), 100);
}

}  // namespace
