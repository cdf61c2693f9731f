#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "support/game_window.h"
#include "support/gui_helpers.h"

namespace {

// The contrast a reader needs for text of this size, as accessibility guidelines give it;
// outlines that are no text need less.
constexpr double kTextContrast = 4.5;
constexpr double kOutlineContrast = 3.0;

double luminance(QRgb rgb) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a caption against what it is drawn on, read from the pixels of `area`:
// the ground is every colour that covers a tenth of it at least (a button's face is a
// gradient), the ink the one colour that stands out most from the commonest; the weakest
// pair counts.
double inkContrast(const QImage& shown, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[shown.pixel(x, y)];
    const QRgb commonest =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    QRgb ink = commonest;
    for (const auto& [color, count] : counts)
        if (contrast(color, commonest) > contrast(ink, commonest)) ink = color;
    double weakest = contrast(ink, commonest);
    const int groundShare = area.width() * area.height() / 10;
    for (const auto& [color, count] : counts)
        if (count >= groundShare) weakest = std::min(weakest, contrast(ink, color));
    return weakest;
}

// A dark scheme as a desktop theme gives it to Qt's Fusion style.
QPalette darkPalette() {
    QPalette dark(QColor(0x42, 0x42, 0x45), QColor(0x35, 0x35, 0x38));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2d));
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    return dark;
}

struct Desktop {
    const char* name;
    std::function<QPalette()> palette;
    bool changesWhileShown;  // the desktop switches its scheme while the game runs
};

void PrintTo(const Desktop& desktop, std::ostream* out) { *out << desktop.name; }

struct Caption {
    const char* name;
    std::function<QWidget*(TForm1&)> control;
    int inset;  // pixels of the control's own frame left out of the reading
    double needed;
};

class CaptionContrast : public ::testing::TestWithParam<Desktop> {
protected:
    void SetUp() override {
        original_ = QApplication::palette();
        if (!GetParam().changesWhileShown) QApplication::setPalette(GetParam().palette());
    }
    void TearDown() override { QApplication::setPalette(original_); }

private:
    QPalette original_;
};

TEST_P(CaptionContrast, EveryCaptionStandsOutFromItsGround) {
    const Caption captions[] = {
        {"Start", [](TForm1& f) { return f.comstart; }, 4, kTextContrast},
        {"Effacer orbites", [](TForm1& f) { return f.comcls; }, 4, kTextContrast},
        {"Carburant", [](TForm1& f) { return f.Label1; }, 0, kTextContrast},
        {"Couleur d'orbite", [](TForm1& f) { return f.Label3; }, 0, kTextContrast},
        {"Compte à rebours:", [](TForm1& f) { return f.Label4; }, 0, kTextContrast},
        {"5 s", [](TForm1& f) { return f.Label2; }, 0, kTextContrast},
        {"the colour list's choice", [](TForm1& f) { return f.colorbox; }, 4, kTextContrast},
        {"the countdown's frame", [](TForm1& f) { return f.Shape1; }, 0, kOutlineContrast},
    };
    GameWindow window;
    if (GetParam().changesWhileShown) {
        QApplication::setPalette(GetParam().palette());
        settle();
    }
    const QImage shown = grabPixels(window.form);
    for (const Caption& caption : captions) {
        SCOPED_TRACE(caption.name);
        const QRect area =
            placeOf(caption.control(window.form), &window.form)
                .adjusted(caption.inset, caption.inset, -caption.inset, -caption.inset);
        EXPECT_GE(inkContrast(shown, area), caption.needed);
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, CaptionContrast,
                         ::testing::Values(Desktop{"default",
                                                   [] { return QApplication::palette(); }, false},
                                           Desktop{"dark", darkPalette, false},
                                           Desktop{"dark_once_shown", darkPalette, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
