// Draws the game window as a player first sees it, on Qt's offscreen platform, and saves it
// as a PNG picture for software centres: the packager publishes it where SCREENSHOT_URL
// says.
#include <QApplication>
#include <QImage>

#include "platform/application/offscreen.h"
#include "ui/vimo1.h"

int main(int argc, char* argv[]) {
    const platform::OffscreenBuildStep step(argc, argv, "OUTPUT.png");
    TForm1 form;
    form.FormCreate();
    form.show();
    QApplication::processEvents();
    const QImage shown = form.grab().toImage();
    if (!shown.save(step.output(), "PNG")) return step.cannotWrite();
    return 0;
}
