/*
 * Prepares the environment Qt reads at start, then starts Qt, so that drawing needs no display.
 */
#include "platform/application/offscreen.h"

#include <QFile>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "platform/desktop/screen_reader.h"

namespace platform {

namespace {

// The file a build step writes, its one argument; checked before Qt starts, with the platform
// chosen for it.
const char* outputOf(int argc, char** argv, const char* outputName) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s %s\n", argv[0], outputName);
        std::exit(2);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return argv[1];
}

}  // namespace

OffscreenSession::OffscreenSession() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only a missing or empty variable is filled in; the directory goes when this object does.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir_.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir_.path()));
}

// Members are built in the order the class declares them: output_ checks the argument and forces
// the platform, session_ then finds that set, and application_ starts Qt last.
OffscreenBuildStep::OffscreenBuildStep(int& argc, char** argv, const char* outputName)
    : program_(argv[0]), output_(outputOf(argc, argv, outputName)), application_(argc, argv) {
    replaceScreenReaderCheck([] { return false; });
}

QString OffscreenBuildStep::output() const { return QString::fromLocal8Bit(output_); }

int OffscreenBuildStep::cannotWrite() const {
    std::fprintf(stderr, "%s: cannot write %s\n", program_, output_);
    return 1;
}

}  // namespace platform
