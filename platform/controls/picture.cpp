#include "platform/controls/picture.h"

#include <QDir>
#include <QPixmap>
#include <QResource>
#include <QString>
#include <string>
#include <unordered_map>

#include "platform/controls/bitmap_file.h"

namespace platform {

namespace {

// The resources are stored uncompressed, so the file is read where it lies.
QImage readBitmap(const QString& path) {
    return decodeBitmapFile(QResource(path).uncompressedData());
}

}  // namespace

PictureNotFound::PictureNotFound(std::string_view name)
    : std::runtime_error("picture \"" + std::string(name) +
                         "\" is not in the program's resources") {}

Picture Picture::load(std::string_view name) {
    // The scene loads its pictures by name on every draw, some sixty times a second, so
    // each is decoded once.
    static std::unordered_map<std::string, QImage> decoded;
    const std::string key(name);
    auto found = decoded.find(key);
    if (found == decoded.end()) {
        const QImage image =
            readBitmap(QStringLiteral(":/pictures/") + QString::fromStdString(key));
        if (image.isNull()) throw PictureNotFound(name);
        found = decoded.emplace(key, image).first;
    }
    return Picture(found->second);
}

QIcon programIcon() {
    QIcon icon;
    for (const QFileInfo& file :
         QDir(QStringLiteral(":/program-icon")).entryInfoList(QDir::Files)) {
        const QImage image = readBitmap(file.filePath());
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace platform
