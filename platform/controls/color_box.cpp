#include "platform/controls/color_box.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <optional>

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

// The closed box shows only the chosen item's swatch, so the list itself, its delegate and
// the other swatches wait until the player first opens it.
ColorBox::ColorBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, &ColorBox::giveSwatch);
}

void ColorBox::setColors(std::span<const NamedColor> colors) {
    const std::optional<Color> kept =
        currentIndex() >= 0 ? std::optional(selectedColor()) : std::nullopt;
    clear();
    colors_.clear();
    for (const NamedColor& named : colors) {
        // The first item becomes the current one while it is added: its colour must be known.
        colors_.push_back(named.color);
        addItem(QString::fromUtf8(named.name), int(colors_.size()) - 1);
    }
    // The current item gets its swatch as it becomes current; the others once the list is
    // built.
    if (kept) setSelectedColor(*kept);
    if (popupBuilt_) {
        for (int index = 0; index < count(); ++index) giveSwatch(index);
    }
}

void ColorBox::showPopup() {
    if (!popupBuilt_) {
        popupBuilt_ = true;
        setIconSize(kSwatchSize);
        setItemDelegate(new FixedHeightDelegate(this));
        for (int index = 0; index < count(); ++index) giveSwatch(index);
    }
    QComboBox::showPopup();
}

// Qt's box builds its list just to hand it a new font; until the list is built, the font
// is the box's own business.
void ColorBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange && !popupBuilt_) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

// Setting the icon size would build the list already; the closed box needs it only here.
void ColorBox::initStyleOption(QStyleOptionComboBox* option) const {
    QComboBox::initStyleOption(option);
    option->iconSize = kSwatchSize;
}

void ColorBox::giveSwatch(int index) {
    if (index < 0 || !itemIcon(index).isNull()) return;
    setItemIcon(index, swatch(colors_[itemData(index).toInt()]));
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

}  // namespace platform
