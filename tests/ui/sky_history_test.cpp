#include <gtest/gtest.h>

#include <QCryptographicHash>

#include "support/game_window.h"
#include "ui/scene.h"

namespace {

std::string sha256(const QImage& image) {
    const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

// Runs the game tick by tick and keeps a fingerprint of what each tick left around the
// Moon, where a trace crossing its tile lasts only until the tile moves on.
class SkyRecorder {
public:
    explicit SkyRecorder(TForm1& form) : form_(form) {}

    // One tick of the game: the Moon, then the satellite while it flies; then whatever the
    // window repaints.
    void tick() {
        form_.Timer2->fire();
        if (form_.Timer1->isActive()) form_.Timer1->fire();
        platform::Application::processMessages();
        const sim::SimState& s = form_.state;
        const QRect around(scene::spriteCorner(s, s.moon.x, s.moon.y, kAround / 2),
                           QSize(kAround, kAround));
        const QImage near = form_.pic->surface().copy(around);
        everyTick_.addData(QByteArrayView(near.constBits(), near.sizeInBytes()));
    }

    std::string sky() const { return sha256(form_.pic->surface()); }
    std::string aroundTheMoonAtEveryTick() const {
        return everyTick_.result().toHex().toStdString();
    }

private:
    static constexpr int kAround = 60;  // the Moon's tile with a tile's width on every side

    TForm1& form_;
    QCryptographicHash everyTick_{QCryptographicHash::Sha256};
};

// The sky is drawn straight onto the window and never redrawn from a model, so every
// shortcut in the ticks must leave exactly the pixels the plain erase-and-draw left. The
// fingerprints were taken from the game before its ticks learned to skip anything.
TEST(SkyHistory, RestFlightThroughTheMoonAndMoreRestLeaveTheSameSky) {
    GameWindow window;
    TForm1& form = window.form;
    SkyRecorder recorder(form);
    for (int tick = 0; tick < 5000; ++tick) recorder.tick();
    EXPECT_EQ(recorder.sky(), "39aa84b08bd379fed17e51ab590ac5967a25fa092a932697c48331b230107727");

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
        recorder.tick();
        ++ticks;
    }
    ASSERT_FALSE(form.Timer1->isActive()) << "the flight did not end";
    EXPECT_EQ(ticks, 7872);
    EXPECT_TRUE(form.crash->isVisible());
    EXPECT_EQ(recorder.sky(), "dc2a1f75612e797d69045f07305499a996b97cbe99393071be22f0c8a5888afc");

    for (int tick = 0; tick < 3000; ++tick) recorder.tick();
    EXPECT_EQ(recorder.sky(), "76cde6cdf04dfd79910fb6f361988dcb22a3e12162af2ae6dfdfc0da3579ac9f");
    EXPECT_EQ(recorder.aroundTheMoonAtEveryTick(),
              "ec4cc9b233d15c3a256a1cff402aa5374e33e51c1f7853f098e9a2180e51ef19");
}

}  // namespace
