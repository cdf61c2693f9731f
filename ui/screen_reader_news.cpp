/*
 * Hands words to the sky's description and to the announcer; launch sets told_ as the baseline
 * that flight then compares with.
 */
#include "ui/screen_reader_news.h"

ScreenReaderNews::ScreenReaderNews(QWidget* window, QWidget* sky, std::uint32_t skyFreshMs)
    : sky_(sky, skyFreshMs), announcer_(new platform::Announcer(window)) {}

void ScreenReaderNews::describeSky(const std::function<QString()>& words) { sky_.refresh(words); }

void ScreenReaderNews::countdown(const QString& shown) {
    announcer_->say([&shown] { return shown; });
}

void ScreenReaderNews::launch(const QString& lastSecond, const sim::SimState& state, int fuel) {
    announcer_->say([&lastSecond] { return lastSecond + QStringLiteral(", lancement !"); });
    told_ = flight_news::observe(state, fuel);
}

void ScreenReaderNews::flight(const sim::SimState& state, int fuel) {
    // Returning here leaves told_ alone, so what changes meanwhile is still told later.
    if (!platform::someoneListens() || announcer_->speaking()) return;
    const flight_news::Moment now = flight_news::observe(state, fuel);
    const QString words = flight_news::news(told_, now);
    if (words.isEmpty()) return;
    // Updated only when there are words, so slow drift adds up: from a height of 100, 149 is
    // silent and 150 speaks.
    told_ = now;
    announcer_->say([&words] { return words; });
}

void ScreenReaderNews::tell(const std::function<QString()>& words) { announcer_->say(words); }
