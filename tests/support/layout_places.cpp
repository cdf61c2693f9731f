// Writes where each named control of the game window stands, one line each:
//   name x y width height
// in the window's client coordinates, as the stored layout places it. Scripts and benchmarks
// read this instead of keeping coordinates of their own.
#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

#include "platform/application/offscreen.h"
#include "platform/desktop/screen_reader.h"
#include "ui/vimo1.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const platform::OffscreenSession offscreen;
    QApplication app(argc, argv);
    // A screen reader changes which keys the window takes, never where its controls stand;
    // the answer is no, so that a build never wakes the desktop's accessibility bus.
    platform::replaceScreenReaderCheck([] { return false; });
    TForm1 form;
    QFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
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
