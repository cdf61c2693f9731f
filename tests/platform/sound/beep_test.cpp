#include "platform/sound/beep.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <utility>
#include <vector>

#include "../probe.h"

namespace {

// The samples ALSA's file plugin wrote raw: mono, 16 bits, at the rate the beep asks for.
constexpr int kRecordedRate = 48000;

std::vector<std::int16_t> readRawSamples(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray raw = file.readAll();
    std::vector<std::int16_t> samples(std::size_t(raw.size()) / 2);
    std::memcpy(samples.data(), raw.constData(), samples.size() * 2);
    return samples;
}

// The probe beeped three times for 100 ms and ended by itself, quietly and with success.
void expectThreeBeepsOfTheirLength(const ProbeResult& run) {
    ASSERT_TRUE(run.finished) << "the program hung";
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err.toStdString(), "");
    std::vector<int> costs;
    for (const QString& line : run.out.split('\n', Qt::SkipEmptyParts)) {
        costs.push_back(line.toInt());
    }
    ASSERT_EQ(costs.size(), 3u) << run.out.toStdString();
    SCOPED_TRACE(run.out.toStdString());
    // No beep is cut short. Together they may run late by what a player would not hear as
    // off the beat, a fifth of a second, however late a loaded machine wakes the caller; a
    // device that holds each beep even that long, or for good, is heard.
    EXPECT_GE(*std::min_element(costs.begin(), costs.end()), 100);
    EXPECT_LE(std::accumulate(costs.begin(), costs.end(), 0), 3 * 100 + 200);
}

class BeepTest : public ::testing::Test {
protected:
    // Runs the beeps in a probe whose ALSA configuration is `config` alone.
    ProbeResult beepWith(const QString& config, const QStringList& tone,
                         const QString& scenario = "beep") {
        const QString path = dir.filePath("asound.conf");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write(config.toUtf8());
        file.close();
        QProcessEnvironment env = offscreenEnvironment();
        env.insert("ALSA_CONFIG_PATH", path);
        return runProbe(QStringList{scenario} + tone, env);
    }

    QTemporaryDir dir;
};

TEST_F(BeepTest, PlaysTheToneThroughTheDefaultDevice) {
    const QString recorded = dir.filePath("beep.raw");
    const ProbeResult run = beepWith(QStringLiteral("pcm.!default {\n"
                                                    "    type file\n"
                                                    "    slave.pcm { type null }\n"
                                                    "    file \"%1\"\n"
                                                    "    format \"raw\"\n"
                                                    "}\n")
                                         .arg(recorded),
                                     {"5000", "100"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err.toStdString(), "");
    EXPECT_GE(run.out.trimmed().toInt(), 100) << "returns no sooner than the tone ends";

    const std::vector<std::int16_t> samples = readRawSamples(recorded);
    ASSERT_FALSE(samples.empty());
    std::size_t sounding = 0, crossings = 0;
    std::int16_t last = 0;
    for (const std::int16_t sample : samples) {
        if (sample == 0) continue;
        ++sounding;
        if (last != 0 && (sample > 0) != (last > 0)) ++crossings;
        last = sample;
    }
    const double seconds = double(sounding) / kRecordedRate;
    EXPECT_NEAR(seconds, 0.100, 0.005);
    EXPECT_NEAR(crossings / 2.0 / seconds, 5000, 100);
}

// Under a memory limit that leaves no room for the sound thread the beeps are silent, last
// their length and throw nothing, one line on stderr says why; a beep once the room is back
// makes the thread and is heard. (The sanitizers' own bookkeeping cannot live under such a
// limit.)
TEST_F(BeepTest, IsSilentWithoutItsThreadAndHeardOnceOneCanBeHad) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs address space of its own for each thread";
#endif
    const QString recorded = dir.filePath("beep.raw");
    const ProbeResult run =
        beepWith(QStringLiteral("pcm.!default { type file; slave.pcm { type null }; file \"%1\"; "
                                "format \"raw\" }\n")
                     .arg(recorded),
                 {"5000", "100"}, "beep-without-thread");
    ASSERT_TRUE(run.finished) << "the program hung";
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList errors = run.err.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(errors.size(), 1) << run.err.toStdString();
    EXPECT_TRUE(errors[0].contains("no sound for now: ")) << errors[0].toStdString();
    const QStringList costs = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(costs.size(), 4) << run.out.toStdString();
    for (const QString& cost : costs) EXPECT_GE(cost.toInt(), 100) << "cut short";

    const std::vector<std::int16_t> samples = readRawSamples(recorded);
    const auto sounding = std::count_if(samples.begin(), samples.end(),
                                        [](std::int16_t sample) { return sample != 0; });
    EXPECT_NEAR(double(sounding) / kRecordedRate, 0.100, 0.005) << "the last beep, alone";
}

// A device that takes the samples at once, one that is missing, and the ones that block or
// break: each beep lasts its 100 ms and no more, nothing is printed, no signal ends the
// program, and it ends promptly whatever the device still holds.
TEST_F(BeepTest, EveryBeepCostsItsLengthWhateverTheDevice) {
    const QString unread = dir.filePath("unread.fifo"), stalled = dir.filePath("stalled.fifo");
    ASSERT_EQ(mkfifo(qPrintable(unread), 0600), 0);
    ASSERT_EQ(mkfifo(qPrintable(stalled), 0600), 0);
    const QString endlessPid = dir.filePath("endless.pid");
    const struct {
        const char* name;
        QString device;
    } cases[] = {
        {"a device that accepts at once", "type null"},
        {"no device", "type hw; card 99"},
        {"a FIFO nobody reads",
         QStringLiteral("type file; slave.pcm { type null }; file \"%1\"").arg(unread)},
        {"a reader that never reads",
         QStringLiteral("type file; slave.pcm { type null }; file \"%1\"").arg(stalled)},
        {"a pipe command that exits at once", "type file; slave.pcm { type null }; file \"|true\""},
        {"a pipe command that never exits",
         // Ends by itself with this test program, should the kill below be missed.
         QStringLiteral("type file; slave.pcm { type null }; "
                        "file \"|echo $$ >%1; exec tail --pid=%2 -f /dev/null\"")
             .arg(endlessPid)
             .arg(getpid())},
    };
    // Opened for reading but never read, through the smallest pipe buffer, so the first
    // tone already fills it.
    const int reader = open(qPrintable(stalled), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    fcntl(reader, F_SETPIPE_SZ, 4096);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProbeResult run =
            beepWith("pcm.!default { " + c.device + " }\n", {"5000", "100", "3"});
        expectThreeBeepsOfTheirLength(run);
    }

    close(reader);
    QFile pidFile(endlessPid);
    if (pidFile.open(QIODevice::ReadOnly)) {
        const int pid = pidFile.readAll().trimmed().toInt();
        if (pid > 0) kill(pid, SIGTERM);
    }
}

TEST(BeepSeam, TheInstalledDoubleHearsTheBeepsUntilRemoved) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> beeps;
    platform::replaceBeeper([&](std::uint32_t f, std::uint32_t ms) { beeps.emplace_back(f, ms); });
    platform::Beep(5000, 100);
    platform::replaceBeeper({});
    platform::Beep(440, 0);

    EXPECT_EQ(beeps, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{5000, 100}}));
}

}  // namespace
