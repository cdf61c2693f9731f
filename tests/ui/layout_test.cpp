#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <cstdlib>

#include "support/game_window.h"

namespace {

struct ControlRow {
    const char* name;
    const char* className;
    QRect place;  // in the window's client coordinates
    const char* caption;
    int fontPixels;
    bool bold;
    bool fitsText = false;  // a label that may grow about its centre to fit its caption
};

// Panel1 stands at (568, 8): the controls inside it are given here in window coordinates.
const ControlRow kControls[] = {
    {"pic", "platform::PaintBox", {8, 8, 550, 550}, nullptr, 11, false},
    {"Image1", "platform::Image", {648, 512, 45, 45}, nullptr, 11, false},
    {"crash", "platform::Shape", {545, 10, 10, 10}, nullptr, 11, false},
    {"Label3", "platform::Label", {590, 329, 73, 13}, "Couleur d'orbite", 11, false, true},
    {"Panel1", "platform::Panel", {568, 8, 121, 290}, nullptr, 11, false},
    {"colorbox", "platform::ColorBox", {568, 354, 120, 22}, nullptr, 11, false},
    {"comcls", "QPushButton", {584, 383, 92, 27}, "Effacer orbites", 11, false},
    {"comup", "platform::BitmapButton", {613, 16, 33, 25}, "", 11, false},
    {"comleft", "platform::BitmapButton", {588, 32, 25, 33}, "", 11, false},
    {"comstart", "QPushButton", {613, 40, 33, 17}, "Start", 11, true},
    {"comright", "platform::BitmapButton", {646, 32, 25, 33}, "", 11, false},
    {"comdown", "platform::BitmapButton", {613, 56, 33, 25}, "", 11, false},
    {"Label1", "platform::Label", {608, 96, 46, 13}, "Carburant", 11, false, true},
    {"power", "platform::ProgressBar", {583, 112, 97, 9}, nullptr, 11, false},
    {"Label4", "platform::Label", {595, 173, 71, 57}, "Compte à rebours:", 16, true},
    {"Shape1", "platform::Shape", {608, 243, 45, 27}, nullptr, 11, false},
    {"Label2", "platform::Label", {600, 246, 63, 20}, "5 s", 16, true},
};

QString captionOf(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    return {};
}

TEST(Layout, EveryControlHasItsKindPlaceCaptionAndFont) {
    GameWindow window;
    for (const ControlRow& row : kControls) {
        SCOPED_TRACE(row.name);
        auto* widget = window.form.findChild<QWidget*>(row.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_STREQ(widget->metaObject()->className(), row.className);
        const QRect place(widget->mapTo(&window.form, QPoint(0, 0)), widget->size());
        if (row.fitsText) {
            EXPECT_LE(std::abs(place.center().x() - row.place.center().x()), 1);
            EXPECT_EQ(place.top(), row.place.top());
            EXPECT_GE(place.width(), row.place.width());
            EXPECT_GE(place.width(), widget->fontMetrics().horizontalAdvance(captionOf(widget)));
        } else {
            EXPECT_EQ(place, row.place);
        }
        if (row.caption) {
            EXPECT_EQ(captionOf(widget), QString::fromUtf8(row.caption));
        }
        EXPECT_EQ(widget->font().pixelSize(), row.fontPixels);
        EXPECT_EQ(widget->font().bold(), row.bold);
        EXPECT_EQ(QFontInfo(widget->font()).family().toStdString(), "Liberation Sans");
    }
}

TEST(Layout, CountdownValueAndStartAreRed) {
    GameWindow window;
    EXPECT_EQ(window.form.Label2->color(), QColor(Qt::red));
    EXPECT_EQ(window.form.comstart->palette().color(QPalette::Active, QPalette::ButtonText),
              QColor(Qt::red));
    EXPECT_TRUE(window.form.comstart->isDefault());
}

TEST(Layout, TabVisitsTheControlsInOrderAndShiftTabGoesBack) {
    GameWindow window;
    const std::vector<QWidget*> order = {
        window.form.comstart, window.form.comup,    window.form.comleft, window.form.comdown,
        window.form.comright, window.form.colorbox, window.form.comcls};
    window.form.activateWindow();
    window.form.comstart->setFocus();
    for (std::size_t i = 1; i <= order.size(); ++i) {
        QTest::keyClick(window.form.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(window.form.focusWidget(), order[i % order.size()]) << "after tab " << i;
    }
    QTest::keyClick(window.form.focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(window.form.focusWidget(), order.back());
}

TEST(Layout, SpaceAndEnterClickTheFocusedButton) {
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        GameWindow window;
        window.form.comup->setFocus();
        QTest::keyClick(window.form.comup, key);
        EXPECT_EQ(window.form.power->value(), 99);
    }
}

TEST(Layout, EnterOnTheColourPickerClicksStart) {
    GameWindow window;
    FakeClock clock;
    BeepRecorder beeps(window.form);
    window.form.colorbox->setFocus();
    QTest::keyClick(window.form.colorbox, Qt::Key_Return);
    EXPECT_EQ(beeps.beeps.size(), 5u);
    EXPECT_TRUE(window.form.Timer1->isActive());
}

}  // namespace
