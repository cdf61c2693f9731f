#include "platform/controls/label.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <functional>

namespace platform {

namespace {

// Fits a label the moment its window is first exposed, right before that window's first
// frame: the window goes on the screen without waiting for a font to be measured, and a
// font the window settles after showing itself is the one measured.
class FitOnFirstExpose final : public QObject {
public:
    FitOnFirstExpose(QObject* owner, QWindow* window, std::function<void()> fit)
        : QObject(owner), fit_(std::move(fit)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            fit_();
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> fit_;
};

}  // namespace

Label::Label(QWidget* parent) : QLabel(parent) {}

QColor Label::color() const { return palette().color(QPalette::WindowText); }

void Label::setColor(const QColor& color) {
    QPalette textColor = palette();
    textColor.setColor(QPalette::WindowText, color);
    setPalette(textColor);
}

void Label::showEvent(QShowEvent* event) {
    if (autoSize_) {
        const QWindow* shownIn = window()->windowHandle();
        if (!shownIn || shownIn->isExposed())
            fitText();
        else if (!fitPending_) {
            fitPending_ = true;
            new FitOnFirstExpose(this, window()->windowHandle(), [this] {
                fitPending_ = false;
                fitText();
            });
        }
    }
    QLabel::showEvent(event);
}

void Label::fitText() {
    const int needed = fontMetrics().horizontalAdvance(text());
    if (needed <= width()) return;
    QRect grown = geometry();
    if (alignment() & Qt::AlignHCenter)
        grown.adjust(-(needed - width()) / 2, 0, (needed - width() + 1) / 2, 0);
    else if (alignment() & Qt::AlignRight)
        grown.setLeft(grown.right() + 1 - needed);
    else
        grown.setWidth(needed);
    setGeometry(grown);
}

}  // namespace platform
