#pragma once

#include <QColor>
#include <QRgb>

#include "platform/controls/standard_colors.h"

namespace platform {

// A colour as layouts and canvases name it: a fixed RGB triple, or one of the desktop's system
// colours, which is looked up only when something is drawn with it, so that it follows
// the desktop's current palette.
class Color {
public:
    enum class System {
        ButtonFace,
        ButtonText,
        ButtonHighlight,
        ButtonShadow,
        Window,
        WindowText,
        Highlight,
        HighlightText,
        ToolTip,
        ToolTipText,
        GrayText,
    };

    constexpr Color(int red, int green, int blue) : rgb_(qRgb(red, green, blue)) {}
    Color(const QColor& color) : rgb_(color.rgb()) {}  // NOLINT: lets stored layouts set colours
    static constexpr Color system(System role) { return Color(role); }

    bool isSystem() const { return isSystem_; }
    // The RGB value to draw with now.
    QRgb rgb() const;
    QColor toQColor() const { return QColor::fromRgb(rgb()); }

    friend constexpr bool operator==(const Color&, const Color&) = default;

private:
    constexpr explicit Color(System role) : isSystem_(true), role_(role) {}

    QRgb rgb_ = 0;
    bool isSystem_ = false;
    System role_ = System::ButtonFace;
};

constexpr Color standardColor(standard::Index index) {
    const std::uint32_t rgb = standard::rgb[index];
    return Color(int(rgb >> 16), int(rgb >> 8 & 0xff), int(rgb & 0xff));
}

inline constexpr Color white = standardColor(standard::white);
inline constexpr Color red = standardColor(standard::red);
inline constexpr Color navy = standardColor(standard::navy);

}  // namespace platform
