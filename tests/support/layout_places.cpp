// Writes where each named control of the game window stands, one line each:
//   name x y width height
// in the window's client coordinates, as the stored layout places it. Scripts and benchmarks
// read this instead of keeping coordinates of their own.
#include <QFile>
#include <QTextStream>

#include "platform/application/offscreen.h"
#include "ui/vimo1.h"

int main(int argc, char* argv[]) {
    const platform::OffscreenBuildStep step(argc, argv, "OUTPUT");
    TForm1 form;
    QFile output(step.output());
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return step.cannotWrite();
    QTextStream places(&output);
    places << form.objectName() << " 0 0 " << form.width() << ' ' << form.height() << '\n';
    for (const QWidget* control : form.findChildren<QWidget*>()) {
        // Unnamed parts belong to Qt's own widgets; hidden ones (the timers) have no place.
        if (control->objectName().isEmpty() || control->objectName().startsWith("qt_") ||
            control->isHidden())
            continue;
        const QPoint corner = control->mapTo(&form, QPoint(0, 0));
        places << control->objectName() << ' ' << corner.x() << ' ' << corner.y() << ' '
               << control->width() << ' ' << control->height() << '\n';
    }
    return places.status() == QTextStream::Ok ? 0 : 1;
}
