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

// The program's icon from the pictures the resources carry as ":/program-icon/SIZE.FORMAT"
// (the title bar's size alone); empty when there are none. The window carries no more: decoding and
// sending the larger ones would delay its first frame, and docks find those in the installed theme.
QIcon programIcon();

}  // namespace platform
