#include "font_substitution.h"

#include <QFontDatabase>
#include <QWidget>

namespace platform {

namespace {

// Layouts are drawn at 96 dots per inch, where an 8-point font is 11 pixels high.
constexpr qreal kLayoutDotsPerInch = 96;

}  // namespace

void FontSubstitution::add(const QString& family, const QStringList& substitutes) {
    substitutes_.insert(family, substitutes);
}

void FontSubstitution::apply(QWidget* window) const {
    fix(window);
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->testAttribute(Qt::WA_SetFont)) fix(child);
    }
}

// Sizes in pixels keep captions fitting their fixed boxes whatever the screen's resolution.
void FontSubstitution::fix(QWidget* widget) const {
    QFont font = widget->font();
    const QFont asLaidOut = font;
    if (font.pixelSize() <= 0)
        font.setPixelSize(qRound(font.pointSizeF() * kLayoutDotsPerInch / 72));
    if (const QString substitute = installedSubstitute(font.family()); !substitute.isEmpty())
        font.setFamily(substitute);
    if (font != asLaidOut) widget->setFont(font);
}

// One family, named: left to Qt, each request for a missing family first searches the
// desktop's fallbacks for it, and a list of families has it search them for the second.
QString FontSubstitution::installedSubstitute(const QString& family) const {
    const auto substitutes = substitutes_.constFind(family);
    if (substitutes == substitutes_.cend()) return {};
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(family)) return {};
    for (const QString& substitute : *substitutes) {
        if (installed.contains(substitute)) return substitute;
    }
    return {};
}

}  // namespace platform
