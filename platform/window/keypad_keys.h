#pragma once

#include <QtGlobal>

namespace platform {

// The native virtual key of the keypad's 0, the first of its ten digits in a row, as the
// desktop names it: a keypad digit whose keypad modifier went missing on the way is still
// known by it. Each desktop's number comes from a file of its own.
extern const quint32 kKeypadZeroNativeKey;

}  // namespace platform
