/*
 * Takes the keypad's first digit from Windows' own key codes.
 */
#include <windows.h>

#include "keypad_keys.h"

namespace platform {

const quint32 kKeypadZeroNativeKey = VK_NUMPAD0;

}  // namespace platform
