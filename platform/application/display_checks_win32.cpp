#include "display_checks.h"

namespace platform {

// Windows always has its desktop, and draws in any depth without visuals to choose from.
bool desktopSessionMissing() { return false; }

std::string visualShortfall() { return {}; }

}  // namespace platform
