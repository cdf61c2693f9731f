/*
 * Puts a stream name into environment variables for PipeWire and PulseAudio, and removes it once
 * the streams waiting for it are done. Naming with a non-empty name raises a count, and forgetting
 * lowers it on the interface thread. The first naming sets the variables; the forget that reaches
 * zero unsets them.
 */
#include "platform/sound/stream_name.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMetaObject>
#include <QtGlobal>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Touched on the user-interface thread only.
struct StreamNames {
    std::string name;
    // The variables we set; one the user has set is left as it is.
    std::vector<const char*> set;
    // The streams that are still to open under the names.
    int waiting = 0;
};

StreamNames& streamNames() {
    static StreamNames names;
    return names;
}

void setUnlessSet(const char* variable, const QByteArray& value) {
    if (qEnvironmentVariableIsSet(variable)) return;
    qputenv(variable, value);
    streamNames().set.push_back(variable);
}

void enterEnvironment(const std::string& name) {
    QByteArray quoted = QByteArray::fromStdString(name);
    // Backslashes go first, or those added before quotes would be doubled: a"b becomes a\"b.
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    setUnlessSet("PIPEWIRE_ALSA", "{ application.name = \"" + quoted + "\" }");
    setUnlessSet("PULSE_PROP_OVERRIDE_application.name", QByteArray::fromStdString(name));
}

}  // namespace

void nameSoundStreams(const std::string& name) {
    streamNames().name = name;
    nameSoundStreamsAgain();
}

void nameSoundStreamsAgain() {
    StreamNames& names = streamNames();
    if (names.name.empty()) return;
    // A second call while one waits only raises the count to 2, so two forgets are then needed.
    if (names.waiting++ == 0) enterEnvironment(names.name);
}

void forgetSoundStreamNames() {
    onInterfaceThread([] {
        StreamNames& names = streamNames();
        if (names.waiting == 0 || --names.waiting > 0) return;
        for (const char* variable : names.set) qunsetenv(variable);
        names.set.clear();
    });
}

void onInterfaceThread(std::function<void()> task) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) return;
    // Queued even when called on the interface thread, so the task runs only from the event loop.
    QMetaObject::invokeMethod(application, std::move(task), Qt::QueuedConnection);
}

}  // namespace platform
