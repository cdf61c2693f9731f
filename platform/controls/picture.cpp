#include "platform/controls/picture.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>
#include <QString>
#include <string>
#include <unordered_map>

namespace platform {

namespace {

// Named so, the reader neither looks the type up nor asks each image plugin whether it can
// read the file, which loads them all.
QImage readNamedFormat(const QString& path, const char* format) {
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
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
            readNamedFormat(QStringLiteral(":/pictures/") + QString::fromStdString(key), "bmp");
        if (image.isNull()) throw PictureNotFound(name);
        found = decoded.emplace(key, image.convertToFormat(QImage::Format_RGB32)).first;
    }
    return Picture(found->second);
}

QIcon programIcon() {
    QIcon icon;
    for (const QFileInfo& file :
         QDir(QStringLiteral(":/program-icon")).entryInfoList(QDir::Files)) {
        const QImage image =
            readNamedFormat(file.filePath(), file.suffix().toLower().toLatin1().constData());
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace platform
