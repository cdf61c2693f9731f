#include "platform/application/application.h"

#include <QByteArray>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "display_checks.h"
#include "event_wait.h"
#include "plain_backing_store.h"
#include "platform/desktop/tick_count.h"
#include "platform/sound/beep_device.h"
#include "platform/sound/stream_name.h"
#include "screen_colors.h"

namespace platform {

namespace {

// The program's name for the one line printed when there is no display. A plain pointer
// because the message handler below cannot capture anything.
const char* gProgramName = "";

// The first platform plugin Qt looked for and did not find, the one the desktop prefers; held
// for the fatal message that follows, which does not say why.
QByteArray gMissingPlugin;

// What Qt's platform plugins said about the displays they could not open ("could not connect
// to display :31"), also held for the fatal message.
QByteArray gDisplayReasons;

// The displays the environment names, as "DISPLAY=:31, WAYLAND_DISPLAY=wayland-0"; empty
// when it names none.
QByteArray namedDisplays() {
    QByteArray named;
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        if (qEnvironmentVariableIsEmpty(variable)) continue;
        if (!named.isEmpty()) named += ", ";
        named += variable + QByteArray("=") + qgetenv(variable);
    }
    return named;
}

[[noreturn]] void exitForNoPlatform() {
    const QByteArray displays = namedDisplays();
    if (!gMissingPlugin.isEmpty()) {
        std::fprintf(stderr, "%s: Qt's platform plugin \"%s\" is not installed\n", gProgramName,
                     gMissingPlugin.constData());
    } else if (displays.isEmpty()) {
        std::fprintf(stderr,
                     "%s: cannot open the display; set DISPLAY or run under a desktop session\n",
                     gProgramName);
    } else if (gDisplayReasons.isEmpty()) {
        std::fprintf(stderr, "%s: cannot open the display (%s)\n", gProgramName,
                     displays.constData());
    } else {
        std::fprintf(stderr, "%s: cannot open the display (%s): %s\n", gProgramName,
                     displays.constData(), gDisplayReasons.constData());
    }
    std::_Exit(1);
}

// The plugin that Qt's "Could not find the Qt platform plugin "NAME"" names, or nothing.
// Read without a regular expression: one compiled at the first message of a start kept a
// third of a megabyte of PCRE2's compiler in memory for the whole game.
QByteArray missingPluginIn(const QString& message) {
    const QString start = QStringLiteral("Could not find the Qt platform plugin \"");
    if (!message.startsWith(start)) return {};
    const qsizetype end = message.indexOf(u'"', start.size());
    if (end <= start.size()) return {};
    return message.sliced(start.size(), end - start.size()).toUtf8();
}

// Qt's platform plugins report a missing display or plugin with several warnings and then a
// fatal message that aborts with a core dump; a user only needs to read one line, naming
// the cause.
void startupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    const QByteArray missing = missingPluginIn(message);
    if (!missing.isEmpty() && gMissingPlugin.isEmpty()) {
        gMissingPlugin = missing;
    } else if (type != QtFatalMsg &&
               message.contains(QStringLiteral("display"), Qt::CaseInsensitive)) {
        if (!gDisplayReasons.isEmpty()) gDisplayReasons += "; ";
        gDisplayReasons += message.trimmed().toUtf8();
    }
    if (type == QtFatalMsg) exitForNoPlatform();
}

// Like a missing display: a screen the game cannot draw on gets one line, not a flood of
// painter warnings over a black window.
[[noreturn]] void exitForScreen(const std::string& cause) {
    std::fprintf(stderr, "%s: %s\n", gProgramName, cause.c_str());
    std::_Exit(1);
}

// The desktop's default report for an error escaping a handler: one line, and the program
// goes on.
void reportError(const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QGuiApplication::applicationDisplayName()),
                 error.what());
}

// Runs a task once the window has painted its first frame: what the first frame does not
// need should not delay it, nor share the processor with it.
class AfterFirstFrame final : public QObject {
public:
    AfterFirstFrame(QWidget* window, std::function<void()> task)
        : QObject(window), task_(std::move(task)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Posted, so that it runs once this paint has reached the screen.
            QTimer::singleShot(0, [task = std::move(task_)] { task(); });
            deleteLater();
            parent()->removeEventFilter(this);
        }
        return false;
    }

private:
    std::function<void()> task_;
};

class ReportingApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            reportError(error);
            return true;  // reported: the event is done with
        }
    }
};

// Whether the running event loop has been told to end. Qt ends it once every handler that
// waits inside it has returned; until then only those handlers can tell, by asking here.
class ProgramEnd final : public QObject {
public:
    explicit ProgramEnd(QCoreApplication* application) : QObject(application) {
        application->installEventFilter(this);
        connect(application, &QCoreApplication::aboutToQuit, this, [this] { ending_ = false; });
        if (auto* gui = qobject_cast<QGuiApplication*>(application)) {
            connect(gui, &QGuiApplication::lastWindowClosed, this, [this] {
                if (QGuiApplication::quitOnLastWindowClosed()) ending_ = true;
            });
        }
    }

    bool ending() const { return ending_; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Quit && watched == QCoreApplication::instance())
            ending_ = true;
        return false;
    }

private:
    bool ending_ = false;
};

}  // namespace

Application::Application(int& argc, char** argv, const AppIdentity& identity) {
    gProgramName = identity.name ? identity.name : "";
    if (desktopSessionMissing()) exitForNoPlatform();
    // Before Qt starts any thread of its own.
    nameSoundStreams(gProgramName);

    const QtMessageHandler previous = qInstallMessageHandler(startupMessageHandler);
    {
        const PlainBackingStore framesWithoutRoundTrip;
        qt_ = std::make_unique<ReportingApplication>(argc, argv);
    }
    qInstallMessageHandler(previous);
    if (const std::string shortfall = screenColorShortfall(); !shortfall.empty())
        exitForScreen(shortfall);

    QCoreApplication::setApplicationName(QString::fromUtf8(identity.name));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(identity.version));
    const QLocale locale(QString::fromUtf8(identity.language));
    QLocale::setDefault(locale);
    // Qt's own words (accessible actions, its dialogs) in the game's language, where the
    // desktop has Qt's translations; without them Qt speaks English, which still works.
    qtTranslation_ = std::make_unique<QTranslator>();
    if (qtTranslation_->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtTranslation_.get());
    }
    QGuiApplication::setDesktopFileName(QString::fromUtf8(identity.desktopId));
}

Application::~Application() = default;

void Application::setTitle(const std::string& title) {
    QGuiApplication::setApplicationDisplayName(QString::fromStdString(title));
}

int Application::run() {
    if (!mainForm_) return 0;
    // The first countdown's beep is seconds away at the soonest.
    new AfterFirstFrame(mainForm_.get(), openBeepDevice);
    mainForm_->show();
    return QApplication::exec();
}

void Application::reportingErrors(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        reportError(error);
    }
}

bool Application::processMessages(std::uint32_t waitMs) {
    static ProgramEnd* const end = new ProgramEnd(qApp);
    if (waitMs > 0 && tickCounterIsReal() && !end->ending()) waitForEvents(waitMs);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
    return !end->ending();
}

}  // namespace platform
