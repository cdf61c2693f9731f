#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "pictures.h"
#include "res/pictures.h"

namespace {

struct Output {
    QString path;
    QImage image;
};

// Every picture the game loads, by the name it loads it with.
const std::map<std::string, std::function<QImage()>> kDrawings = {
    {"terre", drawEarthPicture},
    {"vimo", drawMoonPicture},
    {"fond", drawSkyTile},
    {"up", [] { return drawArrowGlyph(Direction::up); }},
    {"down", [] { return drawArrowGlyph(Direction::down); }},
    {"left", [] { return drawArrowGlyph(Direction::left); }},
    {"right", [] { return drawArrowGlyph(Direction::right); }},
    {"quibo", drawMakerLogo},
};

std::vector<Output> everyPicture() {
    std::vector<Output> outputs;
    for (const char* name : pictures::names)
        outputs.push_back({QStringLiteral("pictures/%1.bmp").arg(name), kDrawings.at(name)()});
    const QImage icon = drawProgramIcon();
    outputs.push_back({"icons/orbavel.bmp", icon});
    // The desktop's copies are blown up pixel for pixel, keeping the icon's crisp look.
    for (const int size : pictures::iconSizes) {
        outputs.push_back({QStringLiteral("icons/hicolor/%1x%1/apps/orbavel.png").arg(size),
                           iconWithClearGround(icon).scaled(size, size, Qt::IgnoreAspectRatio,
                                                            Qt::FastTransformation)});
    }
    return outputs;
}

bool writeImage(const QString& path, const QImage& image) {
    QDir().mkpath(QFileInfo(path).path());
    return image.save(path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: orbavel_picture_generator <output folder>\n";
        return 2;
    }
    for (const Output& output : everyPicture()) {
        const QString path = QDir(QString::fromLocal8Bit(argv[1])).filePath(output.path);
        if (!writeImage(path, output.image)) {
            std::cerr << "orbavel_picture_generator: cannot write " << path.toStdString() << "\n";
            return 1;
        }
    }
    return 0;
}
