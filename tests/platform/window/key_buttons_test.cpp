/*
 * Checks how a form turns key presses into clicks on a button registered for them, including
 * keypad keys as they arrive in different Num Lock states. Events carrying native key data are
 * sent to the form's window handle, so they pass through Qt's delivery to the focused control and
 * the form's own handling. Where the focus lies matters: a colour list keeps its keys, while a
 * focused push button lets them reach the registered one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "native_keys.h"
#include "platform/controls/color_box.h"
#include "platform/window/form.h"
#include "support/gui_helpers.h"
#include "support/key_events.h"

namespace {

// A window whose Up button answers the arrow and the keypad's 8, with a colour list.
class KeyButtonsTest : public ::testing::Test {
protected:
    KeyButtonsTest() {
        form.resize(300, 200);
        up = new QPushButton("up", &form);
        other = new QPushButton("other", &form);
        other->move(0, 40);
        list = new platform::ColorBox(&form);
        list->move(0, 80);
        const platform::NamedColor colors[] = {
            {"a", platform::white}, {"b", platform::red}, {"c", platform::navy}};
        list->setColors(colors);
        form.setKeyButton(Qt::Key_Up, up);
        // The keypad modifier is part of the registered key, which keeps the digit row's 8 apart
        // from the keypad's.
        form.setKeyButton(Qt::KeypadModifier | Qt::Key_8, up);
        form.show();
        // The native window must exist before keys can be sent to it. EXPECT is used because fatal
        // assertions cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // repeat marks the event as auto-repeat, as a held key produces.
    void send(QEvent::Type type, const Sent& s, bool repeat = false) {
        sendKey(form.windowHandle(), {.type = type,
                                      .key = s.key,
                                      .marked = repeat,
                                      .modifiers = s.modifiers,
                                      .scanCode = s.scanCode,
                                      .symbol = s.symbol,
                                      .nativeModifiers = s.nativeModifiers,
                                      .text = s.text});
    }

    void press(const Sent& s) {
        send(QEvent::KeyPress, s);
        send(QEvent::KeyRelease, s);
    }

    // How often the key pressed Up, sent while another button has the focus.
    int clicksOnUp(const Sent& s) {
        // With the focus elsewhere, a click on Up can only come from the form's key handling.
        other->setFocus();
        QSignalSpy clicks(up, &QPushButton::clicked);
        press(s);
        return clicks.count();
    }

    platform::Form form;
    QPushButton* up;
    QPushButton* other;
    platform::ColorBox* list;
};

TEST_F(KeyButtonsTest, TheKeypadPressesItsButtonAsTheDesktopSendsIt) {
    const struct {
        Sent sent;
        int clicks;
    } cases[] = {{kKeypad8NumLockOn, 1},
                 {kKeypad8NumLockOff, 1},
                 {kKeypad8WithoutModifier, 1},
                 {kUp, 1},
                 {kDigit8, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent.name);
        EXPECT_EQ(clicksOnUp(c.sent), c.clicks);
        // The click must not take the focus along.
        EXPECT_EQ(QApplication::focusWidget(), other);
    }
}

TEST_F(KeyButtonsTest, AHeldKeyPressesOnce) {
    QSignalSpy clicks(up, &QPushButton::clicked);
    send(QEvent::KeyPress, kKeypad8NumLockOn);
    // One press, five repeats and one release must make a single click.
    for (int repeat = 0; repeat < 5; ++repeat) send(QEvent::KeyPress, kKeypad8NumLockOn, true);
    send(QEvent::KeyRelease, kKeypad8NumLockOn);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(KeyButtonsTest, AFocusedColorListKeepsItsArrowsAndTheKeypad) {
    list->setFocus();
    QSignalSpy clicks(up, &QPushButton::clicked);
    // Starting from the last of three colours leaves room to move: Up goes from index 2 to 1,
    // which shows the list received the arrow.
    list->setCurrentIndex(2);
    press(kUp);
    EXPECT_EQ(list->currentIndex(), 1);
    for (const Sent& s : {kKeypad8NumLockOn, kKeypad8NumLockOff}) press(s);
    EXPECT_EQ(clicks.count(), 0);
}

// A screen reader keeps the keypad's arrows (Num Lock off) and leaves its digits to us.
TEST_F(KeyButtonsTest, AnIgnoredKeypadArrowPressesNotTheButtonOfItsPlainArrow) {
    // Without this call the keypad's 8 with Num Lock off clicks Up, as the first test shows.
    // Ignoring it must not fall back to the plain arrow, which keeps its own registration and
    // still clicks.
    form.ignoreKey(Qt::KeypadModifier | Qt::Key_Up);
    const struct {
        Sent sent;
        int clicks;
    } cases[] = {{kKeypad8NumLockOff, 0}, {kKeypad8NumLockOn, 1}, {kUp, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent.name);
        EXPECT_EQ(clicksOnUp(c.sent), c.clicks);
    }
}

}  // namespace
