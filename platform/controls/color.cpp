#include "platform/controls/color.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform {

namespace {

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
            return QPalette::PlaceholderText;
    }
    return QPalette::Button;
}

}  // namespace

QRgb Color::rgb() const {
    if (!isSystem_) return rgb_;
    return QGuiApplication::palette().color(QPalette::Active, paletteRole(role_)).rgb();
}

}  // namespace platform
