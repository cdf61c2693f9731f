#pragma once

#include <QApplication>
#include <QString>
#include <QTemporaryDir>

namespace platform {

// Prepares a program that draws the window without showing it (the tests, the build's
// screenshot and layout writer) for Qt's offscreen platform, before its application object is
// made. A display of the developer's, or none at all on a build machine, must not matter, and
// a build machine often runs without a login session, for which Qt would warn at every start.
class OffscreenSession {
public:
    OffscreenSession();

private:
    QTemporaryDir runtimeDir_;
};

// The start of a build step that draws the window without showing it and writes one file, the
// one argument it is given (without it, the step prints its usage and ends with status 2): on
// the offscreen platform whatever the environment names, and with no screen reader listening.
// A screen reader changes neither what the window shows nor where its controls stand, and
// asking for one would wake the desktop's accessibility bus on every build.
class OffscreenBuildStep {
public:
    OffscreenBuildStep(int& argc, char** argv, const char* outputName);

    QString output() const;
    // Says that the file cannot be written; returns the step's status then.
    int cannotWrite() const;

private:
    const char* program_;
    const char* output_;
    OffscreenSession session_;
    QApplication application_;
};

}  // namespace platform
