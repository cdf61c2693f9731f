/*
 * Draws every picture of the game and its icons, then writes them below the folder given on the
 * command line. All outputs are made in memory with relative paths before the first is written;
 * main then adds the folder and stops at the first failure, leaving earlier files in place. The
 * exit code is 2 for wrong usage and 1 for a failed write.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "ico_file.h"
#include "pictures.h"
#include "res/pictures.h"

namespace {

// A picture for Qt's writers, or a file's bytes already made.
struct Output {
    QString path;
    QImage image;
    // Written only when image is null.
    QByteArray bytes = {};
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
    // Each listed name needs an entry in kDrawings, as at() throws for an unknown one.
    for (const char* name : pictures::names)
        outputs.push_back({QStringLiteral("pictures/%1.bmp").arg(name), kDrawings.at(name)()});
    const QImage icon = drawProgramIcon();
    outputs.push_back({"icons/orbavel.bmp", icon});
    // The desktop's copies are blown up pixel for pixel, keeping the icon's crisp look.
    std::vector<QImage> largerCopies;
    for (const int size : pictures::iconSizes) {
        const QImage copy = iconWithClearGround(icon).scaled(size, size, Qt::IgnoreAspectRatio,
                                                             Qt::FastTransformation);
        outputs.push_back({QStringLiteral("icons/hicolor/%1x%1/apps/orbavel.png").arg(size), copy});
        // The icon file already holds the original size as its first picture, so only larger
        // copies are added.
        if (size > icon.width()) largerCopies.push_back(copy);
    }
    // The null image makes write() take the ready bytes.
    outputs.push_back({"icons/orbavel.ico", {}, icoFile(icon, largerCopies)});
    return outputs;
}

bool write(const Output& output) {
    // The folder must exist before either way of writing can create the file.
    QDir().mkpath(QFileInfo(output.path).path());
    // Qt picks the format from the path's extension.
    if (!output.image.isNull()) return output.image.save(output.path);
    QFile file(output.path);
    return file.open(QIODevice::WriteOnly) && file.write(output.bytes) == output.bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: orbavel_picture_generator <output folder>\n";
        return 2;
    }
    for (Output output : everyPicture()) {
        output.path = QDir(QString::fromLocal8Bit(argv[1])).filePath(output.path);
        if (!write(output)) {
            std::cerr << "orbavel_picture_generator: cannot write " << output.path.toStdString()
                      << "\n";
            return 1;
        }
    }
    return 0;
}
