#include "platform/sound/stream_name.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMetaObject>
#include <QtGlobal>
#include <vector>

namespace platform {

namespace {

// The variables we set; one the user has set is left as it is.
std::vector<const char*>& namesSet() {
    static std::vector<const char*> variables;
    return variables;
}

void setUnlessSet(const char* variable, const QByteArray& value) {
    if (qEnvironmentVariableIsSet(variable)) return;
    qputenv(variable, value);
    namesSet().push_back(variable);
}

}  // namespace

void nameSoundStreams(const std::string& name) {
    if (name.empty()) return;
    QByteArray quoted = QByteArray::fromStdString(name);
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    setUnlessSet("PIPEWIRE_ALSA", "{ application.name = \"" + quoted + "\" }");
    setUnlessSet("PULSE_PROP_OVERRIDE_application.name", QByteArray::fromStdString(name));
}

void forgetSoundStreamNames() {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) return;
    QMetaObject::invokeMethod(
        application,
        [] {
            for (const char* variable : namesSet()) qunsetenv(variable);
            namesSet().clear();
        },
        Qt::QueuedConnection);
}

}  // namespace platform
