/*
 * Asks Qt for the accessible interface of several controls and checks the role, actions, text,
 * value and state it reports. The fixture installs the roles before a test body makes its first
 * query, and the controls are children of its plain widget, which deletes them when the test ends.
 * Where an interface can act on a control, the tests call it and then look at the control itself
 * for the effect.
 */
#include "platform/controls/accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QSignalSpy>
#include <QWidget>

#include "platform/controls/color_box.h"
#include "platform/controls/image_box.h"
#include "platform/controls/paint_box.h"
#include "platform/controls/panel.h"
#include "platform/controls/progress_bar.h"
#include "platform/controls/shape.h"

namespace {

// The controls on a plain widget: what they tell a screen reader needs no window of ours.
class ControlRoles : public ::testing::Test {
protected:
    // Runs again for each test in the process, and always ahead of the queries, because Qt keeps
    // the interface it first made for an object.
    ControlRoles() { platform::installAccessibleRoles(); }

    // The interface stays in Qt's keeping, so callers must not delete it. The check is an EXPECT
    // because an ASSERT returns without a value and cannot stand in a function that returns one.
    static QAccessibleInterface* interfaceOf(QObject* object) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        EXPECT_NE(iface, nullptr);
        return iface;
    }

    QWidget parent;
};

TEST_F(ControlRoles, EachControlHasTheRoleOfWhatItShows) {
    // Made outside the table because it needs setLink first: the same class is a Graphic without
    // it and a Link with it.
    auto* link = new platform::ImageBox(&parent);
    link->setLink(true);
    const struct {
        const char* what;
        QWidget* control;
        QAccessible::Role role;
    } cases[] = {
        {"a picture", new platform::ImageBox(&parent), QAccessible::Graphic},
        {"a picture that reports clicks", link, QAccessible::Link},
        {"a shape", new platform::Shape(&parent), QAccessible::Graphic},
        {"a panel", new platform::Panel(&parent), QAccessible::Grouping},
        {"a paint box", new platform::PaintBox(&parent), QAccessible::Canvas},
        {"a colour box", new platform::ColorBox(&parent), QAccessible::ComboBox},
        {"a gauge", new platform::ProgressBar(&parent), QAccessible::ProgressBar},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(interfaceOf(c.control)->role(), c.role);
    }
}

TEST_F(ControlRoles, ALinkIsPressedThroughTheClickAMouseGives) {
    auto* image = new platform::ImageBox(&parent);
    QAccessibleActionInterface* plain = interfaceOf(image)->actionInterface();
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->actionNames().contains(QAccessibleActionInterface::pressAction()));

    auto* link = new platform::ImageBox(&parent);
    link->setLink(true);
    // The spy has to be connected before the action runs, or the click would go uncounted.
    QSignalSpy clicks(link, &platform::ImageBox::clicked);
    QAccessibleActionInterface* actions = interfaceOf(link)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ControlRoles, AColourBoxGivesItsShownColourAsItsValueAndText) {
    const platform::NamedColor colors[] = {{"Rouge", platform::Color(255, 0, 0)},
                                           {"Vert", platform::Color(0, 255, 0)}};
    auto* box = new platform::ColorBox(&parent);
    box->setColors(colors);
    // The second item is chosen so that an interface which reported the first one, "Rouge", would
    // fail.
    box->setCurrentIndex(1);
    QAccessibleInterface* iface = interfaceOf(box);
    EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("Vert"));
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("Vert"));
    EXPECT_TRUE(iface->state().expandable);
    EXPECT_FALSE(iface->state().expanded);
}

TEST_F(ControlRoles, AGaugeIsReadAndNeverSet) {
    auto* gauge = new platform::ProgressBar(&parent);
    gauge->setRange(0, 100);
    gauge->setValue(42);
    QAccessibleInterface* iface = interfaceOf(gauge);
    EXPECT_TRUE(iface->state().readOnly);
    QAccessibleValueInterface* value = iface->valueInterface();
    ASSERT_NE(value, nullptr);
    // 7 lies inside the range 0 to 100, so the range cannot be what turns it down. Both the gauge
    // and its interface must still say 42.
    value->setCurrentValue(7);
    EXPECT_EQ(gauge->value(), 42);
    EXPECT_EQ(value->currentValue().toInt(), 42);
}

}  // namespace
