#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <climits>

#include "event_wait.h"

namespace platform {

void waitForEvents(std::uint32_t ms) {
    // Whatever comes first wakes the thread: an event, or this timer at the end of the wait.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    deadline.start(static_cast<int>(std::min<std::uint32_t>(ms, INT_MAX)));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

}  // namespace platform
