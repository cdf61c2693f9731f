#include "form_role.h"

#include <QAccessibleWidget>

#include "platform/controls/accessibility.h"
#include "platform/window/form.h"

namespace platform {

namespace {

// Qt names a top-level widget of its own a client area, which desktops read as a nameless
// filler; a form is the window a player knows by its title.
QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    if (auto* form = qobject_cast<Form*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}

// A form holds the keyboard only while the control that had it is disabled (Start at the
// launch), and is no control to move to: told that it took the focus, a screen reader
// announces the window between the countdown's words, whatever states it is given.
bool focusOnTheForm(const QAccessibleEvent& event) {
    return event.type() == QAccessible::Focus && qobject_cast<Form*>(event.object());
}

}  // namespace

void installFormRole() {
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        keepUnheard(focusOnTheForm);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace platform
