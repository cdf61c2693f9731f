#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "../probe.h"

namespace {

// A virtual X server for what only a real desktop platform offers.
class VirtualDisplay {
public:
    VirtualDisplay() {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty()) return;
        server_.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp"});
        if (!server_.waitForStarted(5000)) return;
        // Xvfb prints the number of the display it found free once it accepts clients.
        while (!server_.canReadLine() && server_.waitForReadyRead(10000)) {
        }
        const QByteArray number = server_.readLine().trimmed();
        if (!number.isEmpty()) name_ = ":" + QString::fromLatin1(number);
    }
    ~VirtualDisplay() {
        if (server_.state() == QProcess::NotRunning) return;
        server_.terminate();
        if (!server_.waitForFinished(5000)) server_.kill();
        server_.waitForFinished(5000);
    }

    QString name() const { return name_; }

private:
    QProcess server_;
    QString name_;
};

// The browser the desktop names in $BROWSER gets the address as one argument, untouched by
// any shell.
TEST(ShellOpen, HandsTheAddressToTheDesktopsBrowser) {
    const VirtualDisplay display;
    if (display.name().isEmpty()) GTEST_SKIP() << "no Xvfb to stand in for the desktop";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString received = dir.filePath("received");
    const QString browser = dir.filePath("browser");
    {
        QFile script(browser);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(
            QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1.part' && /bin/mv '%1.part' '%1'\n")
                .arg(received)
                .toUtf8());
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", display.name());
    env.insert("PATH", dir.path());  // no xdg-open: the desktop's $BROWSER is used
    env.insert("BROWSER", browser);
    env.remove("DEFAULT_BROWSER");

    const ProbeResult run =
        runProbe({"open", "http://example.org/a;b$(touch pwned)"}, env, dir.path());

    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.out.toStdString(), "opened\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(received); }, 10000));
    QFile file(received);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), "http://example.org/a;b$(touch%20pwned)");
    EXPECT_FALSE(QFile::exists(dir.filePath("pwned")));
}

}  // namespace
