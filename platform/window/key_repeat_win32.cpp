#include "key_repeat.h"

namespace platform {

// Windows repeats a held key with presses alone, and marks them, without being asked.
void repeatWithPressesAlone() {}

}  // namespace platform
