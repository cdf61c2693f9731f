#include <gtest/gtest.h>

#include <QSet>

#include "support/game_window.h"
#include "ui/scene.h"

namespace {

// The trace's colour as the player picks it: by its French name in the list.
TEST(OrbitColors, PickingAColorByItsNamePlotsTheTraceInIt) {
    GameWindow window;
    TForm1& form = window.form;
    EXPECT_EQ(form.colorbox->currentText(), "Blanc");
    const struct {
        const char* name;
        QRgb plotted;
    } picks[] = {{"Noir", qRgb(0, 0, 0)},
                 {"Rouge", qRgb(255, 0, 0)},
                 {"Bleu", qRgb(0, 0, 255)},
                 {"Jaune", qRgb(255, 255, 0)},
                 {"Blanc", qRgb(255, 255, 255)}};
    sim::launchSatellite(form.state);
    form.Timer1->setActive(true);
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.name);
        const int index = form.colorbox->findText(QString::fromUtf8(pick.name));
        ASSERT_GE(index, 0);
        form.colorbox->setCurrentIndex(index);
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
    EXPECT_EQ(names.size(), box.count());
    EXPECT_GT(box.count(), 20);
    EXPECT_EQ(box.itemText(0), "Noir");
}

}  // namespace
