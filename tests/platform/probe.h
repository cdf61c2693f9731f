#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <string>

// Runs the platform probe, a process of its own, and collects how it ended.
struct ProbeResult {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QString out, err;
};

QProcessEnvironment offscreenEnvironment();

// Runs any program the same way, killing it if it does not end in time.
ProbeResult runProgram(const QString& program, const QStringList& arguments,
                       const QProcessEnvironment& env, const QString& workingDirectory = {});

ProbeResult runProbe(const QStringList& arguments,
                     const QProcessEnvironment& env = offscreenEnvironment(),
                     const QString& workingDirectory = {});

// The probe ended by itself, with this status and exactly these lines printed.
void expectEnded(const ProbeResult& run, int exitCode, const std::string& out,
                 const std::string& err);
