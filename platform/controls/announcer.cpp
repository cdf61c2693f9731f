#include "platform/controls/announcer.h"

#include <QAccessible>
#include <algorithm>

#include "platform/controls/live_description.h"
#include "platform/desktop/tick_count.h"

namespace platform {

// Fitted on recordings of espeak-ng's French voice at its default speed: on 159 pieces of the
// game's news (countdown, launch, flight) it is never short, and 31% over on average. The
// closing pause is a tenth of a second longer than the fit needs, for a screen reader whose
// voice runs a little slower (170 words a minute against espeak-ng's own 175).
std::uint32_t speakingTimeMs(const QString& words) {
    constexpr std::uint32_t kPerCharacterMs = 60;
    constexpr std::uint32_t kMorePerDigitMs = 440;
    constexpr std::uint32_t kClosingPauseMs = 400;
    const auto digits =
        std::count_if(words.begin(), words.end(), [](QChar c) { return c.isDigit(); });
    return kClosingPauseMs + kPerCharacterMs * std::uint32_t(words.size()) +
           kMorePerDigitMs * std::uint32_t(digits);
}

Announcer::Announcer(QWidget* window) : QWidget(window), notice_(new QWidget(this)) {
    setGeometry(0, 0, 0, 0);
    notice_->setGeometry(0, 0, 0, 0);
}

// Screen readers present a notification as it shows; showing the same one again with new
// words spares the window a widget for each piece of news.
void Announcer::say(const std::function<QString()>& words) {
    if (!someoneListens()) return;
    words_ = words();
    toldMs_ = GetTickCount();
    speakingMs_ = speakingTimeMs(words_);
    QAccessibleEvent shown(notice_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit told(words_);
}

bool Announcer::speaking() const { return GetTickCount() - toldMs_ < speakingMs_; }

}  // namespace platform
