/*
 * Checks which actions wipe what was drawn on the sky and which leave it. Marks are set straight
 * on the canvas or left by the Moon's timer and a crash; then the sky is cleared, invalidated or
 * grabbed and its pixels are read back. After an invalidate, processMessages must run before the
 * reading, to let the repaint happen.
 */
#include <gtest/gtest.h>

#include "platform/controls/color.h"
#include "support/game_window.h"

namespace {

TEST(ClearOrbits, RemovesTracesAndTheMoonAndRedrawsTheEarth) {
    GameWindow window;
    TForm1& form = window.form;
    auto& canvas = form.pic->canvas();
    for (int x = 100; x < 200; ++x) canvas.setPixel(x, 450, platform::white);
    // This dot lies 20 pixels inside the Earth's picture, whose corner is at 255,255, so the
    // picture matches below only if it was drawn again.
    canvas.setPixel(275, 275, platform::white);  // on the Earth
    form.Timer2->fire();
    QTest::mouseClick(form.comcls, Qt::LeftButton);
    for (int x = 100; x < 200; ++x) ASSERT_EQ(window.skyPixel(x, 450), platform::navy.rgb());
    EXPECT_TRUE(showsPicture(form.pic->surface(), 255, 255, "terre"));
    EXPECT_EQ(window.skyPixel(270, 70),
              platform::navy.rgb());  // the Moon comes back with the next tick
    EXPECT_EQ(window.skyPixel(0, 0), qRgb(0, 0, 0));
    form.Timer2->fire();
    EXPECT_TRUE(showsPicture(form.pic->surface(), 265, 65, "vimo"));
}

TEST(ClearOrbits, CoversTheCrashMarkerUntilItsAreaIsRepainted) {
    GameWindow window;
    TForm1& form = window.form;
    // A crash at 100,100 is looked for at pixel 375,375, which is 275 further on each axis.
    form.state.sat = {100, 100, 0, 0};
    form.crashproc();
    platform::Application::processMessages();
    ASSERT_EQ(window.skyPixel(375, 375), qRgb(255, 0, 0));
    QTest::mouseClick(form.comcls, Qt::LeftButton);
    EXPECT_EQ(window.skyPixel(375, 375), platform::navy.rgb());
}

TEST(Repaint, AreaRepaintWipesTracesThereAndShowsAStartMoonOnlyThere) {
    GameWindow window;
    TForm1& form = window.form;
    for (int i = 0; i < 2000; ++i) form.Timer2->fire();  // Moon far from its start
    auto& canvas = form.pic->canvas();
    // This dot is inside the area invalidated below, which spans 250 to 299 across and 50 to 99
    // down; the one at 400,400 is outside it.
    canvas.setPixel(270, 70, platform::white);
    canvas.setPixel(400, 400, platform::white);
    form.pic->invalidate(QRect(250, 50, 50, 50));
    platform::Application::processMessages();
    EXPECT_TRUE(showsPicture(form.pic->surface(), 265, 65, "vimo"));
    EXPECT_EQ(window.skyPixel(400, 400), qRgb(255, 255, 255));

    form.pic->invalidate(form.pic->rect());
    platform::Application::processMessages();
    EXPECT_EQ(window.skyPixel(400, 400), platform::navy.rgb());
}

TEST(Repaint, AGrabOrExposeDoesNotWipeTheDrawing) {
    GameWindow window;
    window.form.pic->canvas().setPixel(400, 400, platform::white);
    window.form.grab();
    window.form.update();
    platform::Application::processMessages();
    EXPECT_EQ(window.skyPixel(400, 400), qRgb(255, 255, 255));
}

}  // namespace
