#include "platform/controls/accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QList>
#include <algorithm>

#include "platform/controls/announcer.h"
#include "platform/controls/color_box.h"
#include "platform/controls/image_box.h"
#include "platform/controls/paint_box.h"
#include "platform/controls/panel.h"
#include "platform/controls/progress_bar.h"
#include "platform/controls/shape.h"

namespace platform {

namespace {

// A picture that reports clicks can stand for a link: a screen reader then presses it
// through the same click a mouse gives.
class ImageInterface : public QAccessibleWidget {
public:
    explicit ImageInterface(ImageBox* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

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
    ImageBox* image() const { return static_cast<ImageBox*>(widget()); }
};

// Qt names a drop-down of this desktop after its current item, leaving its label to a
// relation: a screen reader then says "Blanc" with nothing of what it is for. This one is
// named by its label and gives the item as its value and as its text, which is where
// screen readers look for what a closed drop-down shows.
class ColorBoxInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ColorBoxInterface(ColorBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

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

    // The shown item as read-only text, with no caret and nothing to select.
    QString text(int startOffset, int endOffset) const override {
        return box()->currentText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(box()->currentText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    ColorBox* box() const { return static_cast<ColorBox*>(widget()); }
};

// A gauge only shows: its value is there to be read (the fuel, out of 0 to 100), never set,
// and its amount in the words of its format is its description, made only when asked. Qt's
// bridge offers a raise and a lower with any value; on a read-only one they change nothing.
class GaugeInterface : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit GaugeInterface(ProgressBar* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description) return bar()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return 0; }

private:
    ProgressBar* bar() const { return static_cast<ProgressBar*>(widget()); }
};

// The news itself. Screen readers leave out the word "notification" for one in a status
// line, so the player hears only the news.
class NoticeInterface : public QAccessibleWidget {
public:
    NoticeInterface(QWidget* notice, Announcer* announcer)
        : QAccessibleWidget(notice, QAccessible::Notification), announcer_(announcer) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return announcer_->words();
        return QAccessibleWidget::text(kind);
    }

private:
    Announcer* announcer_;
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    if (auto* image = qobject_cast<ImageBox*>(object)) return new ImageInterface(image);
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::StatusBar);
    // The notice is an announcer's one child, asked for perhaps before the announcer knows it.
    if (auto* announcer = object ? qobject_cast<Announcer*>(object->parent()) : nullptr)
        return new NoticeInterface(static_cast<QWidget*>(object), announcer);
    if (auto* box = qobject_cast<ColorBox*>(object)) return new ColorBoxInterface(box);
    if (auto* bar = qobject_cast<ProgressBar*>(object)) return new GaugeInterface(bar);
    if (auto* shape = qobject_cast<Shape*>(object))
        return new QAccessibleWidget(shape, QAccessible::Graphic);
    if (auto* panel = qobject_cast<Panel*>(object))
        return new QAccessibleWidget(panel, QAccessible::Grouping);
    if (auto* box = qobject_cast<PaintBox*>(object))
        return new QAccessibleWidget(box, QAccessible::Canvas);
    return nullptr;
}

// The changes a window holding these controls keeps from the bridge besides theirs.
QList<UnheardChange>& windowsUnheard() {
    static QList<UnheardChange> rules;
    return rules;
}

// A change a screen reader would speak over the game's own news, which never reaches the
// desktop's bridge; every other one goes on as Qt sends it. A gauge's value is there to be
// read when asked; each unit of fuel spent, told as it changes, would be said as a progress
// ("99 percent") over the flight's news, which tells the fuel itself.
bool unheard(const QAccessibleEvent& event) {
    if (event.type() == QAccessible::ValueChanged && qobject_cast<ProgressBar*>(event.object()))
        return true;
    const QList<UnheardChange>& rules = windowsUnheard();
    return std::any_of(rules.begin(), rules.end(),
                       [&event](UnheardChange rule) { return rule(event); });
}

void passOnWhatIsHeard(QAccessibleEvent* event) {
    if (unheard(*event)) return;
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(passOnWhatIsHeard);
}

}  // namespace

void installAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        QAccessible::installUpdateHandler(passOnWhatIsHeard);
        return true;
    }();
    Q_UNUSED(installed);
}

void keepUnheard(UnheardChange rule) {
    installAccessibleRoles();
    if (!windowsUnheard().contains(rule)) windowsUnheard().append(rule);
}

}  // namespace platform
