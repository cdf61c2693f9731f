#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

// Keeps a control's accessible description current for screen readers, which read it when
// the player looks there (a change away from the focus they leave unsaid): at most once per
// interval, read on the tick counter, and only while an assistive technology listens, so
// that the words are not even made otherwise.
class LiveDescription {
public:
    LiveDescription(QWidget* widget, std::uint32_t intervalMs);

    // Gives the new words when they differ from the last ones, for news worth telling.
    std::optional<QString> refresh(const std::function<QString()>& words);
    // The next words wait a whole interval, so that news told now is heard out first.
    void holdOff();

private:
    QWidget* widget_;
    std::uint32_t intervalMs_;
    std::optional<std::uint32_t> lastMs_;
    QString lastWords_;
};

// Whether an assistive technology listens, asked before any work is done for one.
bool someoneListens();

// Seam for tests, where no screen reader can listen: stands in for the question whether one
// does; an empty function asks Qt again.
void replaceListeningCheck(std::function<bool()> check);

}  // namespace platform
