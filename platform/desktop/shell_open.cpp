#include "platform/desktop/shell_open.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace platform {

namespace {

ShellOpener& installedOpener() {
    static ShellOpener opener;
    return opener;
}

}  // namespace

bool shellOpen(const std::string& address) {
    if (const ShellOpener& opener = installedOpener()) return opener(address);
    // The desktop's opener is reached through the running application's services.
    if (!qGuiApp) return false;
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

void replaceShellOpener(ShellOpener opener) { installedOpener() = std::move(opener); }

}  // namespace platform
