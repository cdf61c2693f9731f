#include <windows.h>

#include <QAbstractEventDispatcher>

#include "event_wait.h"

namespace platform {

// Qt's precise timers ride here on a multimedia timer thread, whose wake-up was seen lost under
// Wine: a countdown slept for minutes past a one-second deadline. A wait that the system itself
// ends cannot oversleep that way; what woke it is handled by the caller. Those who watch the
// event loop are told of the sleep as of its own.
void waitForEvents(std::uint32_t ms) {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    emit dispatcher->aboutToBlock();
    MsgWaitForMultipleObjectsEx(0, nullptr, ms, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    emit dispatcher->awake();
}

}  // namespace platform
