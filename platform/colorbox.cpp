#include "platform/colorbox.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>

namespace platform {

namespace {

constexpr int kItemHeight = 16;
constexpr QSize kSwatchSize(14, 14);

struct NamedColor {
    const char* name;
    Color color;
};

using System = Color::System;

// The standard sixteen, the extended four, then the desktop's own colours.
constexpr NamedColor kColors[] = {
    {"Noir", Color(0, 0, 0)},
    {"Marron", Color(128, 0, 0)},
    {"Vert", Color(0, 128, 0)},
    {"Olive", Color(128, 128, 0)},
    {"Bleu marine", Color(0, 0, 128)},
    {"Violet", Color(128, 0, 128)},
    {"Sarcelle", Color(0, 128, 128)},
    {"Gris", Color(128, 128, 128)},
    {"Argent", Color(192, 192, 192)},
    {"Rouge", Color(255, 0, 0)},
    {"Citron vert", Color(0, 255, 0)},
    {"Jaune", Color(255, 255, 0)},
    {"Bleu", Color(0, 0, 255)},
    {"Fuchsia", Color(255, 0, 255)},
    {"Aqua", Color(0, 255, 255)},
    {"Blanc", Color(255, 255, 255)},
    {"Vert monnaie", Color(192, 220, 192)},
    {"Bleu ciel", Color(166, 202, 240)},
    {"Crème", Color(255, 251, 240)},
    {"Gris moyen", Color(160, 160, 164)},
    {"Face des boutons", Color::system(System::ButtonFace)},
    {"Texte des boutons", Color::system(System::ButtonText)},
    {"Surbrillance des boutons", Color::system(System::ButtonHighlight)},
    {"Ombre des boutons", Color::system(System::ButtonShadow)},
    {"Fenêtre", Color::system(System::Window)},
    {"Texte de fenêtre", Color::system(System::WindowText)},
    {"Surbrillance", Color::system(System::Highlight)},
    {"Texte en surbrillance", Color::system(System::HighlightText)},
    {"Info-bulle", Color::system(System::ToolTip)},
    {"Texte d'info-bulle", Color::system(System::ToolTipText)},
    {"Texte grisé", Color::system(System::GrayText)},
};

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
    for (int i = 0; i < int(std::size(kColors)); ++i) {
        addItem(QString::fromUtf8(kColors[i].name), i);
    }
    connect(this, &QComboBox::currentIndexChanged, this, &ColorBox::giveSwatch);
    giveSwatch(currentIndex());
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
    setItemIcon(index, swatch(kColors[itemData(index).toInt()].color));
}

Color ColorBox::selectedColor() const {
    const int index = currentIndex();
    if (index < 0) return white;
    return kColors[itemData(index).toInt()].color;
}

void ColorBox::setSelectedColor(Color color) {
    for (int index = 0; index < count(); ++index) {
        if (kColors[itemData(index).toInt()].color == color) {
            setCurrentIndex(index);
            return;
        }
    }
}

}  // namespace platform
