#include "platform/desktop/shell_open.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include "platform/seam/seam.h"

namespace platform {

namespace {

bool openWithDesktop(const std::string& address) {
    // The desktop's opener is reached through the running application's services.
    if (!qGuiApp) return false;
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

using OpenerSeam = Seam<openWithDesktop>;

}  // namespace

bool shellOpen(const std::string& address) { return OpenerSeam::call(address); }

void replaceShellOpener(ShellOpener opener) { OpenerSeam::replace(std::move(opener)); }

}  // namespace platform
