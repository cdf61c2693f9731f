#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "platform/controls/canvas.h"

namespace platform {

// A picture control. Its canvas, on first use, creates an image of the control's own size
// and keeps what is drawn on it; the control shows that image and reports clicks. A link
// shows itself to assistive technology as a link that can be pressed.
class ImageBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool link READ isLink WRITE setLink)

public:
    explicit ImageBox(QWidget* parent = nullptr);

    Canvas& canvas();
    // What the control shows; null before its canvas is first used.
    const QImage& shown() const { return shown_; }
    bool isLink() const { return link_; }
    void setLink(bool link) { link_ = link; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage shown_;
    std::unique_ptr<Canvas> canvas_;
    bool link_ = false;
};

}  // namespace platform
