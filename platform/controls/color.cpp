#include "platform/controls/color.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform {

namespace {

// Grey text is what the desktop writes disabled text in; every other system colour is the
// palette's active entry of its role.
QPalette::ColorGroup paletteGroup(Color::System role) {
    return role == Color::System::GrayText ? QPalette::Disabled : QPalette::Active;
}

QPalette::ColorRole paletteRole(Color::System role) {
    switch (role) {
        case Color::System::ButtonFace:
            return QPalette::Button;
        case Color::System::ButtonText:
            return QPalette::ButtonText;
        case Color::System::ButtonHighlight:
            return QPalette::Light;
        case Color::System::ButtonShadow:
            return QPalette::Dark;
        case Color::System::Window:
            return QPalette::Base;
        case Color::System::WindowText:
            return QPalette::Text;
        case Color::System::Highlight:
            return QPalette::Highlight;
        case Color::System::HighlightText:
            return QPalette::HighlightedText;
        case Color::System::ToolTip:
            return QPalette::ToolTipBase;
        case Color::System::ToolTipText:
            return QPalette::ToolTipText;
        case Color::System::GrayText:
            return QPalette::Text;
    }
    return QPalette::Button;
}

}  // namespace

// A canvas pixel has no opacity: a translucent palette entry is drawn as the desktop shows
// it, over the window's background, and not as its opaque self.
QRgb Color::rgb() const {
    if (!isSystem_) return rgb_;
    const QPalette palette = QGuiApplication::palette();
    const QColor color = palette.color(paletteGroup(role_), paletteRole(role_));
    if (color.alpha() == 255) return color.rgb();
    const QColor ground = palette.color(QPalette::Active, QPalette::Window);
    const auto mix = [&color](int over, int under) {
        return (over * color.alpha() + under * (255 - color.alpha()) + 127) / 255;
    };
    return qRgb(mix(color.red(), ground.red()), mix(color.green(), ground.green()),
                mix(color.blue(), ground.blue()));
}

}  // namespace platform
