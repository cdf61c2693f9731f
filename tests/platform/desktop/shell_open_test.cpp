/*
 * Checks the opening of addresses from two sides: through the real desktop route, in a probe
 * process on its own X server, and through an opener installed in this process. In the first case
 * a small script plays the browser and leaves what it received in a file. The display must be up
 * before the probe starts, because its name travels in the probe's environment.
 */
#include "platform/desktop/shell_open.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "../probe.h"

namespace {

// A private X server for what only a real desktop platform offers, started the way the
// end-to-end tests start theirs.
class VirtualDisplay {
public:
    // If either tool is missing nothing is started: available() stays false and the destructor
    // finds no process to stop.
    VirtualDisplay() {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty() ||
            QStandardPaths::findExecutable("xdpyinfo").isEmpty())
            return;
        available_ = true;
        server_.start("bash", {VIRTUAL_DISPLAY, dir_.path()});
        // The script names the display once the server answers, or gives up by itself.
        while (!server_.canReadLine() && server_.waitForReadyRead(-1)) {
        }
        // Stays empty if the script ended without output; the test then fails with the script's
        // error text.
        name_ = QString::fromLatin1(server_.readLine().trimmed());
    }
    // Asks the script to end and allows it 5 seconds before forcing it, so that it can take its
    // server down itself.
    ~VirtualDisplay() {
        if (server_.state() == QProcess::NotRunning) return;
        server_.terminate();
        if (!server_.waitForFinished(5000)) server_.kill();
        server_.waitForFinished(5000);
    }

    bool available() const { return available_; }
    QString name() const { return name_; }
    std::string whyNot() { return server_.readAllStandardError().toStdString(); }

private:
    // Declared before server_ and so destroyed after it: the directory outlives the process that
    // was given it.
    QTemporaryDir dir_;
    QProcess server_;
    bool available_ = false;
    QString name_;
};

// The browser the desktop names in $BROWSER gets the address as one argument, untouched by
// any shell.
TEST(ShellOpen, HandsTheAddressToTheDesktopsBrowser) {
    VirtualDisplay display;
    if (!display.available()) GTEST_SKIP() << "no Xvfb and xdpyinfo to stand in for the desktop";
    ASSERT_FALSE(display.name().isEmpty()) << display.whyNot();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString received = dir.filePath("received");
    const QString browser = dir.filePath("browser");
    {
        // The inner scope closes the file, since a script still open for writing can't be
        // executed.
        QFile script(browser);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // Writing to a side file and renaming it means the awaited file is complete as soon as it
        // exists. mv needs its full path because PATH is replaced below.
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

    // Runs in the temporary directory, so a shell that did execute the touch would leave its file
    // where the last check looks.
    const ProbeResult run =
        runProbe({"open", "http://example.org/a;b$(touch pwned)"}, env, dir.path());

    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.out.toStdString(), "opened\n");
    // The browser runs on its own and may still be writing after the probe has ended.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(received); }, 10000));
    QFile file(received);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The space is percent-encoded on the way; the semicolon, dollar sign and parentheses arrive
    // as they were.
    EXPECT_EQ(file.readAll().toStdString(), "http://example.org/a;b$(touch%20pwned)");
    EXPECT_FALSE(QFile::exists(dir.filePath("pwned")));
}

TEST(ShellOpenSeam, TheInstalledDoubleGetsTheAddressesUntilRemoved) {
    std::vector<std::string> opened;
    platform::replaceShellOpener([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    EXPECT_TRUE(platform::shellOpen("http://example.org/"));
    // The double refers to the local vector, so it must be gone before this test returns.
    platform::replaceShellOpener({});
    EXPECT_FALSE(platform::shellOpen("")) << "the real opener has nothing to open";

    EXPECT_EQ(opened, std::vector<std::string>{"http://example.org/"});
}

}  // namespace
