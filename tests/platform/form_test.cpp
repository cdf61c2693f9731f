/*
 * Tests the fixed-size window: how it hands keys to its buttons, where and how it appears, and
 * which fonts its widgets end up with. The fixture shows a form with three children, and its tests
 * send keys or read geometry, flags and pixels from it. The font tests build their own forms
 * instead, because there the fonts have to be set before show() and are read after it.
 */
#include "platform/form.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontInfo>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "support/gui_helpers.h"

namespace {

// A window like the game's: two push buttons, the second the default one, and a drop-down.
class FormTest : public ::testing::Test {
protected:
    // The order of creation matters: the Tab test expects the focus to go from plain to preferred
    // to choice.
    FormTest() {
        form.resize(699, 564);
        plain = new QPushButton("plain", &form);
        plain->setGeometry(10, 10, 80, 25);
        preferred = new QPushButton("default", &form);
        preferred->setGeometry(10, 40, 80, 25);
        preferred->setDefault(true);
        choice = new QComboBox(&form);
        choice->setGeometry(10, 70, 80, 22);
        choice->addItems({"a", "b"});
        form.show();
        settle();
    }

    platform::Form form;
    // The form is the parent of all three widgets and deletes them.
    QPushButton* plain;
    QPushButton* preferred;
    QComboBox* choice;
};

TEST_F(FormTest, EnterClicksTheFocusedButtonOtherwiseTheDefaultOne) {
    const struct {
        const char* name;
        QWidget* focus;
        Qt::Key key;
        int plainClicks, defaultClicks;
    } cases[] = {
        {"plain button, Return", plain, Qt::Key_Return, 1, 0},
        {"plain button, keypad Enter", plain, Qt::Key_Enter, 1, 0},
        {"plain button, Space", plain, Qt::Key_Space, 1, 0},
        {"default button, Return", preferred, Qt::Key_Return, 0, 1},
        {"drop-down, Return", choice, Qt::Key_Return, 0, 1},
        {"drop-down, Space", choice, Qt::Key_Space, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.focus->setFocus();
        // New spies for each row, so the counts start at zero and the table holds clicks per key
        // press.
        QSignalSpy plainSpy(plain, &QPushButton::clicked);
        QSignalSpy defaultSpy(preferred, &QPushButton::clicked);
        QTest::keyClick(c.focus, c.key);
        // Space opens the list, and an open popup would catch the keys that follow.
        choice->hidePopup();
        EXPECT_EQ(plainSpy.count(), c.plainClicks);
        EXPECT_EQ(defaultSpy.count(), c.defaultClicks);
    }
}

// Qt would match the keypad's arrow to the bound arrow key.
TEST_F(FormTest, AnIgnoredKeypadKeyPressesNotTheButtonOfItsPlainKey) {
    form.setKeyButton(Qt::Key_Up, plain);
    form.ignoreKey(Qt::KeypadModifier | Qt::Key_Up);
    // Focus on the form itself keeps a child from handling the arrow first.
    form.setFocus();
    QSignalSpy clicks(plain, &QPushButton::clicked);
    QTest::keyClick(&form, Qt::Key_Up, Qt::KeypadModifier);
    EXPECT_EQ(clicks.count(), 0);
    // The same key without the keypad modifier must still click, which shows that only the keypad
    // variant is ignored.
    QTest::keyClick(&form, Qt::Key_Up);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(FormTest, TabMovesTheFocusInCreationOrder) {
    plain->setFocus();
    QTest::keyClick(&form, Qt::Key_Tab);
    EXPECT_EQ(form.focusWidget(), preferred);
    QTest::keyClick(&form, Qt::Key_Tab);
    EXPECT_EQ(form.focusWidget(), choice);
    QTest::keyClick(&form, Qt::Key_Backtab);
    EXPECT_EQ(form.focusWidget(), preferred);
}

TEST_F(FormTest, KeepsTheSizeOfItsLayoutFixed) {
    EXPECT_EQ(form.size(), QSize(699, 564));
    EXPECT_EQ(form.minimumSize(), QSize(699, 564));
    EXPECT_EQ(form.maximumSize(), QSize(699, 564));
    // Minimum and maximum are equal, so a request for another size has no effect.
    form.resize(800, 600);
    EXPECT_EQ(form.size(), QSize(699, 564));
}

TEST_F(FormTest, HasTitleSystemMenuMinimiseAndCloseButNoMaximise) {
    const Qt::WindowFlags flags = form.windowFlags();
    // Compares the whole window type: Qt::Dialog contains the Qt::Window bit, so testing that flag
    // alone would accept a dialog too.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);
    for (Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowSystemMenuHint,
                                Qt::WindowMinimizeButtonHint, Qt::WindowCloseButtonHint}) {
        EXPECT_TRUE(flags.testFlag(hint)) << hint;
    }
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(FormTest, IsCentredOnTheScreenWhenFirstShown) {
    const QPoint screenCentre = form.screen()->availableGeometry().center();
    // Halving whole pixels can put the centre one off. The length adds both axes, so only one of
    // them may be out, and by one pixel. The frame's centre is used, so the title bar counts.
    EXPECT_LE((form.frameGeometry().center() - screenCentre).manhattanLength(), 1);
}

TEST_F(FormTest, StandsOnTheButtonFaceColour) {
    const QImage shown = form.grab().toImage();
    // Well clear of the children, which end at x = 90 and y = 92.
    EXPECT_EQ(shown.pixel(400, 300), form.palette().color(QPalette::Button).rgb());
}

}  // namespace

namespace {

// Layouts are measured at 96 dots per inch; captions must fit their fixed boxes on any
// screen.
TEST(Form, FontsGivenInPointsAreFixedInPixelsAtNinetySixDotsPerInch) {
    platform::Form form;
    QFont eightPoint = form.font();
    eightPoint.setPointSize(8);
    form.setFont(eightPoint);
    auto* inherits = new QPushButton("a", &form);
    auto* ownPoints = new QPushButton("b", &form);
    QFont twelvePoint = eightPoint;
    twelvePoint.setPointSize(12);
    ownPoints->setFont(twelvePoint);
    auto* ownPixels = new QPushButton("c", &form);
    QFont sixteenPixels = eightPoint;
    sixteenPixels.setPixelSize(16);
    ownPixels->setFont(sixteenPixels);

    form.show();

    // A point is 1/72 inch, so 8 points are 8 * 96 / 72 = 10.67 pixels, rounded to 11; 12 points
    // below are exactly 16.
    EXPECT_EQ(form.font().pixelSize(), 11);
    // Without a font of its own the button follows the form's converted one.
    EXPECT_EQ(inherits->font().pixelSize(), 11);
    EXPECT_EQ(ownPoints->font().pixelSize(), 16);
    // Already given in pixels, so it must not be converted again.
    EXPECT_EQ(ownPixels->font().pixelSize(), 16);
}

// A missing family gives way to its first installed substitute; an installed one stays.
TEST(Form, MissingFamiliesAreDrawnInTheirFirstInstalledSubstitute) {
    platform::Form form;
    // The first substitute is missing as well, so the search has to go on to the second.
    form.substituteFont("Orbavel Missing Sans", {"Orbavel Missing Too", "Liberation Sans"});
    // This family is expected to be installed, so its substitute must be left unused.
    form.substituteFont("DejaVu Sans", {"Liberation Sans"});
    // With no installed substitute the requested name stays as it was.
    form.substituteFont("Orbavel Missing Serif", {"Orbavel Missing Too"});
    form.setFont(QFont("Orbavel Missing Sans"));
    auto* inherits = new QPushButton("a", &form);
    auto* installed = new QPushButton("b", &form);
    installed->setFont(QFont("DejaVu Sans"));
    auto* noSubstitute = new QPushButton("c", &form);
    noSubstitute->setFont(QFont("Orbavel Missing Serif"));

    form.show();

    EXPECT_EQ(form.font().family().toStdString(), "Liberation Sans");
    // QFontInfo tells which family is really used for drawing; font().family() only repeats the
    // one asked for.
    EXPECT_EQ(QFontInfo(inherits->font()).family().toStdString(), "Liberation Sans");
    EXPECT_EQ(installed->font().family().toStdString(), "DejaVu Sans");
    EXPECT_EQ(noSubstitute->font().family().toStdString(), "Orbavel Missing Serif");
}

}  // namespace
