#include <gtest/gtest.h>

#include <QCryptographicHash>

#include "support/game_window.h"

namespace {

// The sky as a short fingerprint: any pixel that differs changes it.
std::string skyHash(const GameWindow& window) {
    const QImage& sky = window.form.pic->surface();
    const QByteArray bytes(reinterpret_cast<const char*>(sky.constBits()), sky.sizeInBytes());
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

// One tick of the game: the Moon, then the satellite while it flies; then whatever the
// window repaints.
void gameTick(TForm1& form) {
    form.Timer2->fire();
    if (form.Timer1->isActive()) form.Timer1->fire();
    platform::Application::processMessages();
}

// The sky is drawn straight onto the window and never redrawn from a model, so every
// shortcut in the ticks must leave exactly the pixels the plain erase-and-draw left. The
// fingerprints were taken from the game before its ticks learned to skip anything.
TEST(SkyHistory, IdleFlightThroughTheMoonAndRestLeaveTheSameSky) {
    GameWindow window;
    TForm1& form = window.form;
    for (int tick = 0; tick < 5000; ++tick) gameTick(form);
    EXPECT_EQ(skyHash(window), "39aa84b08bd379fed17e51ab590ac5967a25fa092a932697c48331b230107727");

    {
        FakeClock clock;
        BeepRecorder beeps(form);
        form.comstart->click();
    }
    // Steered so that the trace runs through the Moon's tile several times and ends on it.
    for (int i = 0; i < 9; ++i) form.comup->click();
    form.comright->click();
    int ticks = 0;
    while (form.Timer1->isActive() && ticks < 20000) {
        gameTick(form);
        ++ticks;
    }
    ASSERT_FALSE(form.Timer1->isActive()) << "the flight did not end";
    EXPECT_EQ(ticks, 7872);
    EXPECT_TRUE(form.crash->isVisible());
    EXPECT_EQ(skyHash(window), "dc2a1f75612e797d69045f07305499a996b97cbe99393071be22f0c8a5888afc");

    for (int tick = 0; tick < 3000; ++tick) gameTick(form);
    EXPECT_EQ(skyHash(window), "76cde6cdf04dfd79910fb6f361988dcb22a3e12162af2ae6dfdfc0da3579ac9f");
}

}  // namespace
