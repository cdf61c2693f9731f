#include <windows.h>

#include "native_keys.h"

namespace {

// The keypad's 8 and the digit row's 8 as the keyboard numbers them; Up is the keypad's 8
// again, marked as one of the extended keys, as Windows hands it on.
constexpr quint32 kScanKeypad8 = 0x48;
constexpr quint32 kScanDigit8 = 0x09;
constexpr quint32 kScanUp = 0x148;

}  // namespace

const Sent kKeypad8NumLockOn{
    "keypad 8, Num Lock on", Qt::Key_8, Qt::KeypadModifier, kScanKeypad8, VK_NUMPAD8, 0, "8"};
const Sent kKeypad8NumLockOff{
    "keypad 8, Num Lock off", Qt::Key_Up, Qt::KeypadModifier, kScanKeypad8, VK_UP, 0, ""};
const Sent kKeypad8WithoutModifier{"keypad 8 whose keypad modifier was lost",
                                   Qt::Key_8,
                                   Qt::NoModifier,
                                   kScanKeypad8,
                                   VK_NUMPAD8,
                                   0,
                                   "8"};
const Sent kUp{"Up", Qt::Key_Up, Qt::NoModifier, kScanUp, VK_UP, 0, ""};
const Sent kDigit8{"the digit row's 8", Qt::Key_8, Qt::NoModifier, kScanDigit8, '8', 0, "8"};
