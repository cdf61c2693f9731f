/*
 * Picks entries of the colour list by index or by name and checks the colour that results, in
 * selectedColor or in the sky pixel the satellite has reached. The tests that look at the sky
 * launch straight through the state, with no countdown, fire Timer1 by hand, then turn the
 * satellite's position into a sky pixel and read it from the window. The desktop's colours come
 * from the application's palette, which the tests share, so the one that replaces it must put it
 * back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QScopeGuard>
#include <QSet>

#include "support/game_window.h"
#include "ui/scene.h"

namespace {

// The trace's colour as the player picks it: by its French name in the list.
TEST(OrbitColors, PickingAColorByItsNamePlotsTheTraceInIt) {
    GameWindow window;
    TForm1& form = window.form;
    EXPECT_EQ(form.colorbox->currentText(), "Blanc");
    // Blanc is already chosen at the start, so it comes last: picking it is then a change from
    // Jaune.
    const struct {
        const char* name;
        QRgb plotted;
    } picks[] = {{"Noir", qRgb(0, 0, 0)},
                 {"Rouge", qRgb(255, 0, 0)},
                 {"Bleu", qRgb(0, 0, 255)},
                 {"Jaune", qRgb(255, 255, 0)},
                 {"Blanc", qRgb(255, 255, 255)}};
    // The launch is given the state alone, so the test has to activate Timer1 itself.
    sim::launchSatellite(form.state);
    form.Timer1->setActive(true);
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.name);
        const int index = form.colorbox->findText(QString::fromUtf8(pick.name));
        // findText gives -1 for a name that is not in the list, and going on would select nothing.
        ASSERT_GE(index, 0);
        form.colorbox->setCurrentIndex(index);
        // The flight goes on from one pick to the next, so the last colour is read after 100
        // steps. The pixel is worked out after the steps, since they move the satellite.
        for (int i = 0; i < 20; ++i) form.Timer1->fire();
        const QPoint trace = scene::skyPixel(form.state, form.state.sat.x, form.state.sat.y);
        EXPECT_EQ(window.skyPixel(trace.x(), trace.y()), pick.plotted);
    }
}

// Twenty fixed colours, the standard sixteen first, then the desktop's own; each name once.
TEST(OrbitColors, FixedColorsComeFirstAndEveryNameIsDistinct) {
    GameWindow window;
    const platform::ColorBox& box = *window.form.colorbox;
    QSet<QString> names;
    for (int index = 0; index < box.count(); ++index) {
        SCOPED_TRACE(box.itemText(index).toStdString());
        names.insert(box.itemText(index));
        window.form.colorbox->setCurrentIndex(index);
        EXPECT_EQ(box.selectedColor().isSystem(), index >= 20);
    }
    // The set drops repeats: two entries with one name would leave it smaller than the list.
    EXPECT_EQ(names.size(), box.count());
    // With 20 entries or fewer, no index would have reached the desktop's colours in the loop
    // above.
    EXPECT_GT(box.count(), 20);
    EXPECT_EQ(box.itemText(0), "Noir");
}

// A desktop whose every colour differs from the others, so that each name can show only its
// own; its placeholder text is Qt's, black at half opacity, which no name stands for.
QPalette everyColorDistinct() {
    QPalette palette = QApplication::palette();
    const struct {
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
        QColor color;
    } entries[] = {
        {QPalette::Active, QPalette::Button, QColor(212, 208, 200)},
        {QPalette::Active, QPalette::ButtonText, QColor(1, 2, 3)},
        {QPalette::Active, QPalette::Light, QColor(254, 253, 252)},
        {QPalette::Active, QPalette::Dark, QColor(128, 127, 126)},
        {QPalette::Active, QPalette::Base, QColor(250, 251, 249)},
        {QPalette::Active, QPalette::Text, QColor(4, 5, 6)},
        {QPalette::Active, QPalette::Highlight, QColor(10, 36, 106)},
        {QPalette::Active, QPalette::HighlightedText, QColor(248, 247, 246)},
        {QPalette::Active, QPalette::ToolTipBase, QColor(255, 255, 225)},
        {QPalette::Active, QPalette::ToolTipText, QColor(7, 8, 9)},
        {QPalette::Active, QPalette::PlaceholderText, QColor(0, 0, 0, 128)},
        {QPalette::Disabled, QPalette::Text, QColor(109, 109, 109)},
    };
    // The group matters as well as the role: Text is set twice, to 4, 5, 6 when active and to 109,
    // 109, 109 when disabled, which tells "Texte de fenêtre" from "Texte grisé". Roles not in the
    // table keep the current palette's colours.
    for (const auto& entry : entries) palette.setColor(entry.group, entry.role, entry.color);
    return palette;
}

// Each desktop colour of the list draws the colour its name says on that desktop.
TEST(OrbitColors, EachSystemColorDrawsWhatItsNameSays) {
    GameWindow window;
    TForm1& form = window.form;
    const QPalette original = QApplication::palette();
    QApplication::setPalette(everyColorDistinct());
    // The guard also runs when an ASSERT leaves the test early. It refers to `original`, which
    // must therefore be declared before it.
    const auto restore = qScopeGuard([&original] { QApplication::setPalette(original); });
    const struct {
        const char* name;
        QRgb shown;
    } names[] = {
        {"Face des boutons", qRgb(212, 208, 200)},
        {"Texte des boutons", qRgb(1, 2, 3)},
        {"Surbrillance des boutons", qRgb(254, 253, 252)},
        {"Ombre des boutons", qRgb(128, 127, 126)},
        {"Fenêtre", qRgb(250, 251, 249)},
        {"Texte de fenêtre", qRgb(4, 5, 6)},
        {"Surbrillance", qRgb(10, 36, 106)},
        {"Texte en surbrillance", qRgb(248, 247, 246)},
        {"Info-bulle", qRgb(255, 255, 225)},
        {"Texte d'info-bulle", qRgb(7, 8, 9)},
        {"Texte grisé", qRgb(109, 109, 109)},
    };
    int systemColors = 0;
    for (int index = 0; index < form.colorbox->count(); ++index) {
        form.colorbox->setCurrentIndex(index);
        systemColors += form.colorbox->selectedColor().isSystem();
    }
    // The loop counts every system entry of the list, so a twelfth one, missing from the eleven
    // names above, fails here instead of going unchecked.
    EXPECT_EQ(systemColors, int(std::size(names))) << "a system colour this table does not know";
    sim::launchSatellite(form.state);
    form.Timer1->setActive(true);
    for (const auto& named : names) {
        SCOPED_TRACE(named.name);
        const int index = form.colorbox->findText(QString::fromUtf8(named.name));
        ASSERT_GE(index, 0);
        form.colorbox->setCurrentIndex(index);
        EXPECT_TRUE(form.colorbox->selectedColor().isSystem());
        for (int i = 0; i < 20; ++i) form.Timer1->fire();
        const QPoint trace = tracePixel(form.state);
        EXPECT_EQ(window.skyPixel(trace.x(), trace.y()), named.shown);
    }
}

// On Qt's own desktop colours, grey text is a grey that shows on the navy sky, as disabled
// text shows on a window.
TEST(OrbitColors, GreyTextIsTheGreyOfDisabledText) {
    GameWindow window;
    const int index = window.form.colorbox->count() - 1;
    ASSERT_EQ(window.form.colorbox->itemText(index), QStringLiteral("Texte grisé"));
    window.form.colorbox->setCurrentIndex(index);
    const QRgb grey = window.form.colorbox->selectedColor().rgb();
    EXPECT_EQ(grey, QApplication::palette().color(QPalette::Disabled, QPalette::Text).rgb());
    EXPECT_EQ(qRed(grey), qGreen(grey));
    EXPECT_EQ(qGreen(grey), qBlue(grey));
    // The channels were just compared with each other, so red alone stands for the brightness; a
    // grey of 109, for one, lies within the bounds.
    EXPECT_GE(qRed(grey), 64) << "too dark to tell from black on the navy sky";
    EXPECT_LE(qRed(grey), 192) << "too light to tell from white";
}

}  // namespace
