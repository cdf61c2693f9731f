#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "platform/controls/announcer.h"
#include "platform/controls/live_description.h"
#include "sim/simulation.h"
#include "ui/flight_news.h"

// All the game tells a screen reader besides the controls' names: the sky's words, kept
// fresh for whoever looks at the sky, and the news it says away from the focus (the
// countdown, the launch, the flight, the crash, the colour chosen). While no one listens,
// nothing is said and no words are even made.
class ScreenReaderNews {
public:
    // The sky's words are made again at most once in `skyFreshMs`.
    ScreenReaderNews(QWidget* window, QWidget* sky, std::uint32_t skyFreshMs);

    void describeSky(const std::function<QString()>& words);
    // A second of the countdown, as its label shows it.
    void countdown(const QString& shown);
    // The launch, with the countdown's last second, which comes a tenth of a second before
    // it: one piece of news, so the launch does not cut the count short. The flight's news
    // count from here.
    void launch(const QString& lastSecond, const sim::SimState& state, int fuel);
    // What changed of what the player steers by since the last news, once that one has been
    // heard out, so a listener hears every figure and no figure twice.
    void flight(const sim::SimState& state, int fuel);
    // Said at once, whatever is being said: the crash, a colour chosen.
    void tell(const std::function<QString()>& words);

private:
    platform::LiveDescription sky_;
    platform::Announcer* announcer_;
    // The flight as its last news told it.
    flight_news::Moment told_;
};
