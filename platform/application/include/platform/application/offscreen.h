#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace platform {

// Prepares a program that draws the window without showing it (the tests, the build's
// screenshot and layout writer) for Qt's offscreen platform, before its application object is
// made. A display of the developer's, or none at all on a build machine, must not matter, and
// a build machine often runs without a login session, for which Qt would warn at every start.
class OffscreenSession {
public:
    OffscreenSession() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir_.isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir_.path()));
    }

private:
    QTemporaryDir runtimeDir_;
};

}  // namespace platform
