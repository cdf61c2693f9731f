// Writes where each named control of the game window stands, one line each:
//   name x y width height
// in the window's client coordinates, as the stored layout places it, and after them the
// sixteen standard colours that the window and its traces are drawn in, one line each:
//   colour name red,green,blue
// Scripts and benchmarks read this instead of keeping coordinates and colours of their own.
#include <QFile>
#include <QTextStream>
#include <utility>

#include "platform/application/offscreen.h"
#include "platform/controls/standard_colors.h"
#include "ui/vimo1.h"

namespace {

namespace standard = platform::standard;

// The names scripts know the colours by.
constexpr std::pair<const char*, standard::Index> kColorNames[] = {
    {"black", standard::black}, {"maroon", standard::maroon},   {"green", standard::green},
    {"olive", standard::olive}, {"navy", standard::navy},       {"purple", standard::purple},
    {"teal", standard::teal},   {"silver", standard::silver},   {"grey", standard::grey},
    {"red", standard::red},     {"lime", standard::lime},       {"yellow", standard::yellow},
    {"blue", standard::blue},   {"fuchsia", standard::fuchsia}, {"aqua", standard::aqua},
    {"white", standard::white},
};
static_assert(std::size(kColorNames) == standard::rgb.size(), "every standard colour named");

}  // namespace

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
    for (const auto& [name, index] : kColorNames) {
        const std::uint32_t rgb = standard::rgb[index];
        places << "colour " << name << ' ' << (rgb >> 16) << ',' << (rgb >> 8 & 0xff) << ','
               << (rgb & 0xff) << '\n';
    }
    return places.status() == QTextStream::Ok ? 0 : 1;
}
