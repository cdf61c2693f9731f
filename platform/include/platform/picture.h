#pragma once

#include <QIcon>
#include <QImage>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class PictureNotFound : public std::runtime_error {
public:
    explicit PictureNotFound(std::string_view name);
};

// A bitmap carried in the program's resources, found by its plain name ("terre").
class Picture {
public:
    // Throws PictureNotFound naming the picture when the resources lack it.
    static Picture load(std::string_view name);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const QImage& image() const { return image_; }

private:
    explicit Picture(QImage image) : image_(std::move(image)) {}

    QImage image_;
};

// The program's icon at every size the resources carry as ":/program-icon/SIZE.FORMAT", so
// that docks and task switchers find a sharp one. Empty when there are none.
QIcon programIcon();

}  // namespace platform
