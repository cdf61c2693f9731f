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

    void refresh(const std::function<QString()>& words);

private:
    QWidget* widget_;
    std::uint32_t intervalMs_;
    std::optional<std::uint32_t> lastMs_;
};

// Whether an assistive technology listens, asked before any work is done for one.
bool someoneListens();

// Seam for tests, where no screen reader can listen: stands in for the question whether one
// does; an empty function asks Qt again.
void replaceListeningCheck(std::function<bool()> check);

}  // namespace platform
