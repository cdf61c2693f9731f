#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

#include "screen_reader_switch.h"

namespace platform {

namespace {

// The bus answers at once on a desktop; a hung one must not hold the window back.
constexpr int kAnswerMs = 500;

}  // namespace

// Desktops set this switch when the player turns a screen reader on; it is the same one
// that wakes Qt's own bridge to the screen reader, which reads it at start-up as well,
// before anything can be said to listen.
bool desktopScreenReaderSwitch() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
    const QDBusMessage reply = bus.call(get, QDBus::Block, kAnswerMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

}  // namespace platform
