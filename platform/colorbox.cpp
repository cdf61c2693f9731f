#include "platform/colorbox.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace platform {

namespace {

constexpr int kItemHeight = 16;
constexpr QSize kSwatchSize(14, 14);

class FixedHeightDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kItemHeight};
    }
};

QIcon swatch(Color color) {
    QPixmap pixmap(kSwatchSize);
    pixmap.fill(color.toQColor());
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

}  // namespace

ColorBox::ColorBox(QWidget* parent) : QComboBox(parent) {
    setItemDelegate(new FixedHeightDelegate(this));
    setIconSize(kSwatchSize);
}

void ColorBox::setColors(std::span<const NamedColor> colors) {
    const Color kept = selectedColor();
    clear();
    colors_.clear();
    for (const NamedColor& named : colors) {
        addItem(swatch(named.color), QString::fromUtf8(named.name), int(colors_.size()));
        colors_.push_back(named.color);
    }
    setSelectedColor(kept);
}

Color ColorBox::selectedColor() const {
    const int index = currentIndex();
    if (index < 0) return white;
    return colors_[itemData(index).toInt()];
}

void ColorBox::setSelectedColor(Color color) {
    for (int index = 0; index < count(); ++index) {
        if (colors_[itemData(index).toInt()] == color) {
            setCurrentIndex(index);
            return;
        }
    }
}

bool ColorBox::event(QEvent* event) {
    // The window may steer with these keys; while the list has the focus they are its own.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool listKey = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down ||
                             key->key() == Qt::Key_Left || key->key() == Qt::Key_Right ||
                             key->modifiers().testFlag(Qt::KeypadModifier);
        if (listKey) {
            event->accept();
            return true;
        }
    }
    return QComboBox::event(event);
}

}  // namespace platform
