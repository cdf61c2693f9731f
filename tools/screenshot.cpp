// Draws the game window as a player first sees it, on Qt's offscreen platform, and saves it
// as a PNG picture for software centres: the packager publishes it where SCREENSHOT_URL
// says.
#include <QApplication>
#include <QImage>
#include <cstdio>

#include "platform/application/offscreen.h"
#include "platform/desktop/screen_reader.h"
#include "ui/vimo1.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const platform::OffscreenSession offscreen;
    QApplication app(argc, argv);
    // The picture is the same whether a screen reader listens or not: a build never wakes the
    // desktop's accessibility bus.
    platform::replaceScreenReaderCheck([] { return false; });
    TForm1 form;
    form.FormCreate();
    form.show();
    QApplication::processEvents();
    const QImage shown = form.grab().toImage();
    if (!shown.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
