/*
 * Checks what a screen reader learns of the game window: the roles, names, relations, values and
 * actions that Qt's accessible interfaces report, and the words describing the sky. Each test has
 * a window of its own, since the fixture derives from it, and drives it through accessible actions
 * or by calling its handlers directly. The clock, the beeps, the page opener and the listening
 * check are replaced where a test depends on them.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <vector>

#include "platform/controls/live_description.h"
#include "platform/desktop/shell_open.h"
#include "support/game_window.h"

namespace {

// The interface stays in Qt's accessibility cache, which owns it, so callers must not delete it.
QAccessibleInterface* interfaceOf(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr);
    return iface;
}

class Accessibility : public ::testing::Test, public GameWindow {};

// As if a screen reader listened, which none can on the offscreen platform.
class Listening : public Accessibility {
protected:
    // The window is a base class, so it is already built when the check is replaced; the tests
    // tick only after that.
    Listening() {
        platform::replaceListeningCheck([] { return true; });
    }
    ~Listening() override { platform::replaceListeningCheck({}); }
};

TEST_F(Accessibility, EveryControlHasARoleAndAFrenchName) {
    // The impact mark has to be visible here, or its row would fail the check for invisible
    // controls below.
    form.crash->setVisible(true);
    const struct {
        QWidget* widget;
        QAccessible::Role role;
        const char* name;
    } cases[] = {
        {&form, QAccessible::Window, "Orbavel"},
        {form.pic, QAccessible::Canvas, "Ciel"},
        {form.Image1, QAccessible::Link, "Site web du créateur"},
        {form.crash, QAccessible::Graphic, "Point d'impact"},
        {form.Panel1, QAccessible::Grouping, "Commandes de vol"},
        {form.comstart, QAccessible::Button, "Start"},
        {form.comup, QAccessible::Button, "Poussée vers le haut"},
        {form.comdown, QAccessible::Button, "Poussée vers le bas"},
        {form.comleft, QAccessible::Button, "Poussée vers la gauche"},
        {form.comright, QAccessible::Button, "Poussée vers la droite"},
        {form.comcls, QAccessible::Button, "Effacer orbites"},
        {form.power, QAccessible::ProgressBar, "Carburant"},
        {form.colorbox, QAccessible::ComboBox, "Couleur d'orbite"},
        {form.Label3, QAccessible::StaticText, "Couleur d'orbite"},
        {form.Label2, QAccessible::StaticText, "5 s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* iface = interfaceOf(c.widget);
        EXPECT_EQ(iface->role(), c.role);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_FALSE(iface->state().invisible);
    }
}

TEST_F(Accessibility, LabelsSayWhatTheyLabel) {
    const struct {
        QWidget* label;
        QWidget* labelled;
    } cases[] = {
        {form.Label3, form.colorbox}, {form.Label1, form.power}, {form.Label4, form.Label2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label->objectName().toStdString());
        // The relation is asked of the labelled control; the first half of each pair is the
        // interface at the other end, here the label.
        const auto relations = interfaceOf(c.labelled)->relations(QAccessible::Label);
        ASSERT_EQ(relations.size(), 1);
        EXPECT_EQ(relations[0].first->object(), c.label);
    }
}

// A screen reader reads the gauge's value; setting it, or any action of its own, would do
// nothing.
TEST_F(Accessibility, TheGaugeShowsTheFuelLeftAndOffersNothingToSet) {
    // One thrust leaves 99 of 100, so the value differs from both ends of the range.
    form.comupClick();
    QAccessibleInterface* gauge = interfaceOf(form.power);
    EXPECT_EQ(gauge->role(), QAccessible::ProgressBar);
    EXPECT_EQ(gauge->text(QAccessible::Description), "99 sur 100");
    EXPECT_TRUE(gauge->state().readOnly);
    QAccessibleValueInterface* value = gauge->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 99);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 100);
    // 100 lies within the range, so a value still at 99 shows that setting is ignored, not that
    // the number was out of bounds.
    value->setCurrentValue(100);
    EXPECT_EQ(form.power->value(), 99);
    EXPECT_EQ(value->currentValue().toInt(), 99);
    // The interface itself exists; it is the list of actions that must be empty.
    ASSERT_NE(gauge->actionInterface(), nullptr);
    EXPECT_TRUE(gauge->actionInterface()->actionNames().isEmpty());
}

TEST_F(Accessibility, TheLogoIsALinkThatOpensThePageAndStaysOutOfTheTabOrder) {
    std::vector<std::string> opened;
    // Keeps the address in a list instead of opening a page, so the test can count the openings.
    platform::replaceShellOpener([&opened](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    QAccessibleActionInterface* actions = interfaceOf(form.Image1)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    platform::replaceShellOpener({});
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(form.Image1->focusPolicy(), Qt::NoFocus);
}

TEST_F(Accessibility, StartsAFlightThroughItsAction) {
    FakeClock clock;
    BeepRecorder beeps(form);
    interfaceOf(form.comstart)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // Qt's button shows the press for a moment before it clicks.
    EXPECT_TRUE(QTest::qWaitFor([this] { return form.Timer1->isActive(); }, 5000));
    // One beep for each change of the label, from "5 s" down to "0 s".
    EXPECT_EQ(beeps.beeps.size(), 5u);
    expectJustLaunched(form);
    EXPECT_EQ(interfaceOf(form.Label2)->text(QAccessible::Name), QStringLiteral("0 s"));
}

// With no screen reader listening the sky's words are not even made.
TEST_F(Accessibility, TheSkysWordsCostNothingUnheard) {
    // The clock gains 2000 ms at each read, so the limit of one change a second cannot be what
    // keeps the description empty.
    FakeClock clock(0, 2000);
    form.Timer2Timer();
    form.Timer2Timer();
    EXPECT_TRUE(form.pic->accessibleDescription().isEmpty());
}

// The flight's news reads the clock too, so the clock here moves only between ticks.
TEST_F(Listening, TheSkysWordsChangeAtMostOnceASecond) {
    FakeClock clock(0, 0);
    // Takes the time to reach, not a step: going from 300 to 600 advances the clock by 300. The
    // times must not decrease, as the difference is unsigned.
    const auto tickAt = [&clock](std::uint32_t ms, TForm1& form) {
        clock.advance(ms - clock.now());
        form.Timer2Timer();
    };
    tickAt(300, form);
    const QString ready = form.pic->accessibleDescription();
    EXPECT_TRUE(ready.startsWith(QStringLiteral("Le satellite attend"))) << ready.toStdString();
    // Starts the flight without the countdown. From here the sky has something new to say, so
    // unchanged words can only come from the time limit.
    sim::launchSatellite(form.state);
    form.Timer1->setActive(true);
    tickAt(600, form);
    tickAt(900, form);
    tickAt(1299, form);  // still under a second since the last words
    EXPECT_EQ(form.pic->accessibleDescription(), ready);
    // 1300 - 300 is 1000, a full second since the last words; the ticks at 600, 900 and 1299
    // changed nothing and did not restart the wait.
    tickAt(1300, form);
    EXPECT_TRUE(form.pic->accessibleDescription().startsWith(QStringLiteral("Le satellite monte")))
        << form.pic->accessibleDescription().toStdString();
}

}  // namespace
