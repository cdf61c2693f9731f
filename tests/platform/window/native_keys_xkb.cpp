#include "native_keys.h"

namespace {

// X11's names for the keys below, which it hands on as the native virtual key.
constexpr quint32 kSymKeypad8 = 0xffb8;
constexpr quint32 kSymKeypadUp = 0xff97;
constexpr quint32 kSymUp = 0xff52;
constexpr quint32 kSymDigit8 = 0x38;
// The keypad's 8 and the digit row's 8 as the X server numbers them.
constexpr quint32 kCodeKeypad8 = 80;
constexpr quint32 kCodeDigit8 = 17;
constexpr quint32 kCodeUp = 111;
constexpr quint32 kNumLockMask = 0x10;

}  // namespace

const Sent kKeypad8NumLockOn{"keypad 8, Num Lock on",
                             Qt::Key_8,
                             Qt::KeypadModifier,
                             kCodeKeypad8,
                             kSymKeypad8,
                             kNumLockMask,
                             "8"};
const Sent kKeypad8NumLockOff{
    "keypad 8, Num Lock off", Qt::Key_Up, Qt::KeypadModifier, kCodeKeypad8, kSymKeypadUp, 0, ""};
const Sent kKeypad8WithoutModifier{"keypad 8 whose keypad modifier was lost",
                                   Qt::Key_8,
                                   Qt::NoModifier,
                                   kCodeKeypad8,
                                   kSymKeypad8,
                                   kNumLockMask,
                                   "8"};
const Sent kUp{"Up", Qt::Key_Up, Qt::NoModifier, kCodeUp, kSymUp, 0, ""};
const Sent kDigit8{"the digit row's 8", Qt::Key_8, Qt::NoModifier, kCodeDigit8, kSymDigit8, 0, "8"};
