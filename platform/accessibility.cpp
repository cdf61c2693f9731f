#include "accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

#include "platform/colorbox.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/paintbox.h"
#include "platform/panel.h"
#include "platform/shape.h"

namespace platform {

namespace {

// A picture that reports clicks can stand for a link: a screen reader then presses it
// through the same click a mouse gives.
class ImageInterface : public QAccessibleWidget {
public:
    explicit ImageInterface(Image* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    QAccessible::Role role() const override {
        return image()->isLink() ? QAccessible::Link : QAccessible::Graphic;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (image()->isLink()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override {
        if (name == pressAction() && image()->isLink()) {
            emit image()->clicked();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    Image* image() const { return static_cast<Image*>(widget()); }
};

// Qt names a drop-down of this desktop after its current item, leaving its label to a
// relation: a screen reader then says "Blanc" with nothing of what it is for. This one is
// named by its label and gives the item as its value.
class ColorBoxInterface : public QAccessibleWidget {
public:
    explicit ColorBoxInterface(ColorBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return box()->currentText();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == box()->view() ? 0 : -1;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = box()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name != showMenuAction()) return QAccessibleWidget::doAction(name);
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

private:
    ColorBox* box() const { return static_cast<ColorBox*>(widget()); }
};

// Qt names a top-level widget of its own a client area, which desktops read as a
// nameless filler; a form is the window a player knows by its title.
QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    if (auto* form = qobject_cast<Form*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* image = qobject_cast<Image*>(object)) return new ImageInterface(image);
    if (auto* box = qobject_cast<ColorBox*>(object)) return new ColorBoxInterface(box);
    if (auto* shape = qobject_cast<Shape*>(object))
        return new QAccessibleWidget(shape, QAccessible::Graphic);
    if (auto* panel = qobject_cast<Panel*>(object))
        return new QAccessibleWidget(panel, QAccessible::Grouping);
    if (auto* box = qobject_cast<PaintBox*>(object))
        return new QAccessibleWidget(box, QAccessible::Canvas);
    return nullptr;
}

}  // namespace

void installAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace platform
