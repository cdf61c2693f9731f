#pragma once

#include <QObject>
#include <QRect>

class QWidget;

namespace platform {

// Centres a window on its screen with its frame when first shown, its title bar never off
// the screen. Only a frame the window manager has finished and mapped counts: until then
// the window is centred as it is, and once its frame is known it is centred once more with
// it. That happens before the player could grab the frame, and never again.
class Placement : public QObject {
public:
    explicit Placement(QWidget* window);

    // When the window is first shown.
    void place();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's frame on the screen; the window alone while it has no frame yet.
    QRect frame() const;
    bool framed() const;
    void centre();
    void stopWaitingForFrame();

    QWidget* window_;
    bool waitingForFrame_ = false;
};

}  // namespace platform
