#include "keypad_keys.h"

namespace platform {

// X11 and xkbcommon name it XK_KP_0, which both Qt platforms hand on as the native key.
const quint32 kKeypadZeroNativeKey = 0xffb0;

}  // namespace platform
