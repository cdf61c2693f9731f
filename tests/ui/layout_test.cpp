/*
 * Builds the game window and measures it as the player meets it: whether captions fit, which
 * controls may overlap, how the arrows stand around Start, and which fonts and colours are used.
 * The last tests press keys to follow the tab order and to see which button Space and Enter click.
 * Places are compared in the window's coordinates, since some controls sit inside a panel.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <set>
#include <utility>

#include "support/game_window.h"

namespace {

// Labels and buttons share no text function, so each kind is tried in turn. Any other widget gives
// an empty string, which would fail the comparison with its caption.
QString captionOf(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    return {};
}

// The words the player reads, each shown in full in its control.
TEST(Layout, EveryCaptionReadsInFull) {
    GameWindow window;
    const struct {
        const QWidget* control;
        const char* caption;
    } captions[] = {
        {window.form.Label3, "Couleur d'orbite"},  {window.form.comcls, "Effacer orbites"},
        {window.form.comstart, "Start"},           {window.form.Label1, "Carburant"},
        {window.form.Label4, "Compte à rebours:"}, {window.form.Label2, "5 s"},
    };
    for (const auto& row : captions) {
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(captionOf(row.control), QString::fromUtf8(row.caption));
        // The countdown's caption wraps onto two lines of its box; the others fit on one.
        const QFontMetrics metrics = row.control->fontMetrics();
        // Text that wraps is judged by its height once broken to the box's width. Text on one line
        // is judged by its width.
        if (row.control == window.form.Label4) {
            EXPECT_LE(
                metrics.boundingRect(row.control->rect(), Qt::TextWordWrap, captionOf(row.control))
                    .height(),
                row.control->height());
        } else {
            EXPECT_LE(metrics.horizontalAdvance(captionOf(row.control)), row.control->width());
        }
        // The layout's font is missing on this desktop; the game names its stand-in.
        EXPECT_EQ(QFontInfo(row.control->font()).family().toStdString(), "Liberation Sans");
    }
}

// Every control lies inside the window, and none covers another but where the layout
// stacks them: the marker over the sky, the countdown value in its frame.
TEST(Layout, ControlsOverlapOnlyWhereTheyAreStacked) {
    GameWindow window;
    TForm1& form = window.form;
    // The window's own children, plus everything inside Panel1, which the direct search would not
    // reach.
    const QList<QWidget*> controls = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly) +
                                     form.Panel1->findChildren<QWidget*>();
    // Pairs allowed to overlap. They are written in one order but met in both, so the lookup below
    // tries each way round. A new overlap made on purpose needs a row here.
    const std::set<std::pair<const QWidget*, const QWidget*>> stacked = {
        {form.crash, form.pic},
        {form.Label2, form.Shape1},
        {form.comup, form.comstart},
        {form.comdown, form.comstart}};
    for (const QWidget* a : controls) {
        if (a->inherits("platform::Timer") || a->inherits("platform::Announcer")) continue;
        SCOPED_TRACE(a->objectName().toStdString());
        EXPECT_TRUE(form.rect().contains(placeOf(a, &form)));
        for (const QWidget* b : controls) {
            // A control lies within its parent by design, so a panel and its child do not count as
            // covering one another. Timers and announcers are left out of both loops.
            if (b->inherits("platform::Timer") || b->inherits("platform::Announcer") || a == b ||
                a->parentWidget() == b || b->parentWidget() == a)
                continue;
            if (stacked.contains({a, b}) || stacked.contains({b, a})) continue;
            EXPECT_FALSE(placeOf(a, &form).intersects(placeOf(b, &form)))
                << "covers " << b->objectName().toStdString();
        }
    }
}

// The four arrows stand around Start like the keys of a cross.
TEST(Layout, TheArrowsSurroundStart) {
    GameWindow window;
    TForm1& form = window.form;
    const QRect start = placeOf(form.comstart, &form);
    const QRect up = placeOf(form.comup, &form);
    const QRect down = placeOf(form.comdown, &form);
    const QRect left = placeOf(form.comleft, &form);
    const QRect right = placeOf(form.comright, &form);
    EXPECT_EQ(up.center().x(), start.center().x());
    EXPECT_EQ(down.center().x(), start.center().x());
    EXPECT_EQ(left.center().y(), start.center().y());
    EXPECT_EQ(right.center().y(), start.center().y());
    // Up and down are allowed to overlap Start, as the stacked pairs above show, so they need only
    // reach beyond its edges.
    EXPECT_LT(up.top(), start.top());
    EXPECT_GT(down.bottom(), start.bottom());
    // QRect's right() is the last column inside the rectangle. The added one therefore means that
    // the arrows touch Start with neither a gap nor an overlap.
    EXPECT_EQ(left.right() + 1, start.left());
    EXPECT_EQ(right.left(), start.right() + 1);
}

// The countdown speaks louder than the rest of the panel.
TEST(Layout, TheCountdownIsWrittenLargerAndBold) {
    GameWindow window;
    TForm1& form = window.form;
    for (const QWidget* text :
         std::initializer_list<const QWidget*>{form.Label1, form.Label3, form.comcls}) {
        SCOPED_TRACE(text->objectName().toStdString());
        EXPECT_FALSE(text->font().bold());
        for (const QWidget* countdown : {form.Label4, form.Label2}) {
            // fontInfo describes the font really in use, which can differ from the one asked for.
            EXPECT_GT(countdown->fontInfo().pixelSize(), text->fontInfo().pixelSize());
            EXPECT_TRUE(countdown->font().bold());
        }
    }
    EXPECT_TRUE(form.comstart->font().bold());
}

// A red deep enough to read on the light face, as pure red is not.
TEST(Layout, CountdownValueAndStartAreDeepRed) {
    GameWindow window;
    const QColor deepRed(192, 0, 0);
    EXPECT_EQ(window.form.Label2->color(), deepRed);
    EXPECT_EQ(window.form.comstart->palette().color(QPalette::Active, QPalette::ButtonText),
              deepRed);
    // As the default button, Start is what Enter presses when the focus is on something that is
    // not a button, such as the colour picker.
    EXPECT_TRUE(window.form.comstart->isDefault());
}

TEST(Layout, TabVisitsTheControlsInOrderAndShiftTabGoesBack) {
    GameWindow window;
    const std::vector<QWidget*> order = {
        window.form.comstart, window.form.comup,    window.form.comleft, window.form.comdown,
        window.form.comright, window.form.colorbox, window.form.comcls};
    window.form.activateWindow();
    window.form.comstart->setFocus();
    // Seven tabs for seven controls. The index wraps, so after the seventh, 7 % 7 = 0 expects
    // Start again, and the Shift+Tab below goes back from there to comcls.
    for (std::size_t i = 1; i <= order.size(); ++i) {
        QTest::keyClick(window.form.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(window.form.focusWidget(), order[i % order.size()]) << "after tab " << i;
    }
    QTest::keyClick(window.form.focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(window.form.focusWidget(), order.back());
}

TEST(Layout, SpaceAndEnterClickTheFocusedButton) {
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        // A new window for each key starts with a full tank, so 99 means exactly one click. It
        // also shows that the focused arrow gets Enter, not the default Start.
        GameWindow window;
        window.form.comup->setFocus();
        QTest::keyClick(window.form.comup, key);
        EXPECT_EQ(window.form.power->value(), 99);
    }
}

TEST(Layout, EnterOnTheColorPickerClicksStart) {
    GameWindow window;
    FakeClock clock;
    BeepRecorder beeps(window.form);
    window.form.colorbox->setFocus();
    QTest::keyClick(window.form.colorbox, Qt::Key_Return);
    // The whole countdown has run by the time keyClick returns, so its five beeps and the running
    // flight can be checked at once.
    EXPECT_EQ(beeps.beeps.size(), 5u);
    EXPECT_TRUE(window.form.Timer1->isActive());
}

}  // namespace
