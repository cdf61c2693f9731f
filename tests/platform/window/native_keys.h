#pragma once

#include <QString>
#include <QtGlobal>

// A key as it reaches a window from the desktop, with the codes the desktop gives it; each
// desktop's keys come from a file of their own.
struct Sent {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode, symbol, nativeModifiers;
    QString text;
};

// The keypad's 8 with Num Lock on and off, and once more with its keypad modifier lost on
// the way; the arrow key Up; the digit row's 8.
extern const Sent kKeypad8NumLockOn;
extern const Sent kKeypad8NumLockOff;
extern const Sent kKeypad8WithoutModifier;
extern const Sent kUp;
extern const Sent kDigit8;
