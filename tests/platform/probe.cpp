/*
 * Runs a program as a child process and collects how it ended and what it printed, for the tests
 * to check. runProbe() goes through runProgram() with the probe's path, and expectEnded() compares
 * a result.
 */
#include "probe.h"

#include <gtest/gtest.h>

QProcessEnvironment offscreenEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

ProbeResult runProgram(const QString& program, const QStringList& arguments,
                       const QProcessEnvironment& env, const QString& workingDirectory) {
    QProcess probe;
    probe.setProcessEnvironment(env);
    // Left unset, the child starts in the test's own directory.
    if (!workingDirectory.isEmpty()) probe.setWorkingDirectory(workingDirectory);
    probe.start(program, arguments);
    ProbeResult result;
    // Also false when the program couldn't be started at all.
    result.finished = probe.waitForFinished(30000);
    if (!result.finished) {
        probe.kill();
        // Waits for the killed process, so that its last output can still be read below.
        probe.waitForFinished(5000);
    }
    result.status = probe.exitStatus();
    result.exitCode = probe.exitCode();
    result.out = QString::fromUtf8(probe.readAllStandardOutput());
    result.err = QString::fromUtf8(probe.readAllStandardError());
    return result;
}

ProbeResult runProbe(const QStringList& arguments, const QProcessEnvironment& env,
                     const QString& workingDirectory) {
    return runProgram(PLATFORM_PROBE, arguments, env, workingDirectory);
}

void expectEnded(const ProbeResult& run, int exitCode, const std::string& out,
                 const std::string& err) {
    // Leaves only this function on failure; the calling test carries on.
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, exitCode);
    EXPECT_EQ(run.out.toStdString(), out);
    EXPECT_EQ(run.err.toStdString(), err);
}
