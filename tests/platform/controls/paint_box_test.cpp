#include "platform/controls/paint_box.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QScreen>
#include <QSignalBlocker>
#include <functional>

#include "platform/controls/shape.h"
#include "support/gui_helpers.h"
#include "support/paint_recorder.h"

using platform::Color;
using platform::PaintBox;
using platform::Shape;

namespace {

const QRect kBoxPlace(8, 8, 120, 100);
const QRect kShapePlace(20, 20, 10, 10);
const QRect kElsewhere(60, 50, 10, 10);

// A box whose paint handler fills everything it may with a colour of its own for each run,
// and a red circle above it: which pixels change shows exactly where the handler ran.
class PaintBoxTest : public ::testing::Test {
protected:
    PaintBoxTest() {
        host.resize(200, 160);
        box = new PaintBox(&host);
        box->setGeometry(kBoxPlace);
        shape = new Shape(&host);
        shape->setKind(Shape::Circle);
        shape->setBrushColor(Qt::red);
        shape->setGeometry(kShapePlace);
        QObject::connect(box, &PaintBox::paint, [this] {
            ++runs;
            fillBox(marker(runs));
        });
    }

    static Color marker(int run) { return Color(0, 40 + run, 200); }

    void fillBox(Color color) {
        box->canvas().setBrushColor(color);
        box->canvas().rectangle(-1, -1, box->width() + 1, box->height() + 1);
    }

    QRgb surfaceAt(QPoint hostPoint) const { return box->surface().pixel(hostPoint - box->pos()); }
    QRgb screenAt(QPoint hostPoint) const {
        return host.screen()->grabWindow(host.winId()).toImage().pixel(hostPoint);
    }
    static QRegion inBox(const QRegion& hostRegion) {
        return (hostRegion & kBoxPlace).translated(-kBoxPlace.topLeft());
    }

    QWidget host;
    PaintBox* box;
    Shape* shape;
    int runs = 0;
};

TEST_F(PaintBoxTest, FirstDisplayRunsTheHandlerOnceAndDrawsTheShapeOnTop) {
    host.show();
    settle();

    EXPECT_EQ(runs, 1);
    EXPECT_EQ(surfaceAt(kShapePlace.center()), qRgb(255, 0, 0));
    EXPECT_EQ(surfaceAt(kShapePlace.topLeft()), marker(1).rgb()) << "outside the circle";
    EXPECT_EQ(surfaceAt(kBoxPlace.bottomRight()), marker(1).rgb());
    EXPECT_EQ(screenAt(kShapePlace.center()), qRgb(255, 0, 0));
}

TEST_F(PaintBoxTest, GrabsAndExposesShowTheSurfaceWithoutRunningTheHandler) {
    host.show();
    settle();
    fillBox(Color(0, 255, 0));  // later drawing that only a handler run would wipe
    settle();

    const QImage grabbed = grabPixels(*box);
    host.grab();
    box->repaint();
    host.update();
    settle();

    EXPECT_EQ(runs, 1);
    EXPECT_EQ(grabbed, box->surface());
    EXPECT_EQ(screenAt(kShapePlace.center()), qRgb(0, 255, 0));
}

TEST_F(PaintBoxTest, DrawingOutsideARepaintCoversTheShapeUntilItsAreaIsRepainted) {
    host.show();
    settle();

    fillBox(Color(0, 255, 0));
    settle();
    EXPECT_EQ(surfaceAt(kShapePlace.center()), qRgb(0, 255, 0));
    EXPECT_EQ(screenAt(kShapePlace.center()), qRgb(0, 255, 0)) << "shown at the next frame";

    box->invalidate(kShapePlace.translated(-box->pos()));
    settle();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(surfaceAt(kShapePlace.center()), qRgb(255, 0, 0));
    EXPECT_EQ(screenAt(kShapePlace.center()), qRgb(255, 0, 0));
    EXPECT_EQ(surfaceAt(kElsewhere.center()), qRgb(0, 255, 0)) << "the rest is left alone";
}

// A frame of a timer that moves a sprite draws twice (the old place erased, the new one
// drawn): both go to the screen in one repaint at the event loop's next pass, with no event
// posted for them, which would wake the loop for a pass of its own.
TEST_F(PaintBoxTest, DrawingIsShownInOneRepaintAtTheEventLoopsNextPass) {
    host.show();
    settle();
    PaintRecorder recorder(box);
    const QRect erased(40, 30, 20, 20);
    const QRect drawn(41, 30, 20, 20);

    box->canvas().setBrushColor(Color(0, 0, 128));
    box->canvas().rectangle(erased.left(), erased.top(), erased.right() + 1, erased.bottom() + 1);
    box->canvas().setBrushColor(Color(200, 200, 200));
    box->canvas().rectangle(drawn.left(), drawn.top(), drawn.right() + 1, drawn.bottom() + 1);
    // A repaint asked for with update() would come with the window's posted update request.
    // (Qt's zero-time timers, the box's safety net, are posted events too on Windows.)
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    EXPECT_EQ(recorder.count(), 0) << "no update request posted";

    EXPECT_EQ(recorder.repaintedByPendingEvents(), QRegion(erased) + drawn);
    EXPECT_EQ(recorder.count(), 1);
    EXPECT_EQ(screenAt(drawn.translated(box->pos()).center()), qRgb(200, 200, 200));
    // The erased rectangle's outline on its left, which the drawn one leaves uncovered.
    EXPECT_EQ(screenAt(box->pos() + QPoint(erased.left(), erased.center().y())), qRgb(0, 0, 0));
}

// A loop that runs no pass of Qt's own (Windows holds one while a window is dragged) still
// delivers timers, and what was drawn reaches the screen then.
TEST_F(PaintBoxTest, DrawingIsShownInALoopThatRunsNoPassOfQtsOwn) {
    host.show();
    settle();
    PaintRecorder recorder(box);
    const QSignalBlocker noPasses(QAbstractEventDispatcher::instance());

    box->canvas().setPixel(5, 6, Color(1, 2, 3));

    // Only a fault makes this wait run out.
    constexpr int kLongEnoughMs = 10000;
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorder.count() > 0; }, kLongEnoughMs));
    EXPECT_EQ(screenAt(box->pos() + QPoint(5, 6)), qRgb(1, 2, 3));
}

// The surface is copied to the window's own image row by row: every pixel drawn lands where
// it belongs, the box's edges included, and nothing around it is touched.
TEST_F(PaintBoxTest, TheScreenShowsEachPixelDrawnWhereItWasDrawn) {
    host.show();
    settle();
    const QImage screenBefore =
        host.screen()->grabWindow(host.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint pixels[] = {{0, 0},  {119, 0},  {0, 99}, {119, 99},
                             {1, 50}, {118, 51}, {60, 1}, {61, 98}};
    for (int i = 0; i < int(std::size(pixels)); ++i)
        box->canvas().setPixel(pixels[i].x(), pixels[i].y(), Color(10 * i, 255 - i, 3 * i));
    box->canvas().setBrushColor(Color(7, 77, 177));
    box->canvas().rectangle(90, 10, 117, 37);
    settle();

    const QImage screen =
        host.screen()->grabWindow(host.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(screen.copy(kBoxPlace), box->surface());
    QImage around = screen;
    QImage aroundBefore = screenBefore;
    for (QImage* image : {&around, &aroundBefore}) {
        for (int y = kBoxPlace.top(); y <= kBoxPlace.bottom(); ++y)
            for (int x = kBoxPlace.left(); x <= kBoxPlace.right(); ++x) image->setPixel(x, y, 0);
    }
    EXPECT_EQ(around, aroundBefore) << "outside the box";
}

struct PlacementCase {
    const char* name;
    bool startsHidden;
    std::function<void(Shape&)> change;
    QRegion repainted;  // host coordinates
};

void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

class ShapePlacementTest : public PaintBoxTest,
                           public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(ShapePlacementTest, RepaintsExactlyTheOldAndNewRectangles) {
    const PlacementCase& c = GetParam();
    shape->setVisible(!c.startsHidden);
    host.show();
    settle();
    const QImage before = box->surface().copy();
    const int runsBefore = runs;

    c.change(*shape);
    settle();

    EXPECT_EQ(runs - runsBefore, c.repainted.isEmpty() ? 0 : 1);
    EXPECT_EQ(changedPixels(before, box->surface()), inBox(c.repainted));
}

INSTANTIATE_TEST_SUITE_P(
    ShownHiddenMoved, ShapePlacementTest,
    ::testing::Values(
        PlacementCase{"Moved", false, [](Shape& s) { s.move(kElsewhere.topLeft()); },
                      QRegion(kShapePlace) + kElsewhere},
        PlacementCase{"Hidden", false, [](Shape& s) { s.hide(); }, QRegion(kShapePlace)},
        PlacementCase{"Shown", true, [](Shape& s) { s.show(); }, QRegion(kShapePlace)},
        PlacementCase{"MovedWhileHiddenThenShown", true,
                      [](Shape& s) {
                          s.move(kElsewhere.topLeft());
                          s.show();
                      },
                      QRegion(kElsewhere)},
        PlacementCase{"MovedWhileHidden", true, [](Shape& s) { s.move(kElsewhere.topLeft()); },
                      QRegion()},
        PlacementCase{"MovedPartlyOffTheBox", false, [](Shape& s) { s.move(122, 104); },
                      QRegion(kShapePlace) + QRect(122, 104, 6, 4)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PaintBox, CanvasWorksBeforeTheFirstDisplay) {
    QWidget host;
    PaintBox box(&host);
    box.setGeometry(0, 0, 30, 20);

    box.canvas().setPixel(29, 19, Color(1, 2, 3));

    ASSERT_EQ(box.surface().size(), QSize(30, 20));
    EXPECT_EQ(box.surface().pixel(29, 19), qRgb(1, 2, 3));
}

// A caller that skips drawing while nothing changed in its area relies on the watch seeing
// every change there, the shapes drawn into it included, whatever the handler does, and
// on nothing outside it counting.
TEST(PaintBox, WatchSeesEveryChangeOfItsAreaAndNoneElsewhere) {
    QWidget host;
    host.resize(200, 160);
    auto* box = new PaintBox(&host);
    box->setGeometry(kBoxPlace);
    auto* shape = new Shape(&host);
    shape->setGeometry(kShapePlace);
    host.show();
    settle();
    const QRect underShape = kShapePlace.translated(-kBoxPlace.topLeft());

    const struct {
        const char* change;
        QRect watched;
        std::function<void()> make;
        bool seen;
    } changes[] = {
        {"a pixel drawn inside", QRect(0, 0, 3, 3),
         [&] { box->canvas().setPixel(1, 1, platform::red); }, true},
        {"a pixel drawn next to it", QRect(0, 0, 3, 3),
         [&] { box->canvas().setPixel(3, 1, platform::red); }, false},
        {"a shape shown again over it, the handler drawing nothing", underShape,
         [&] {
             shape->hide();
             settle();
             shape->show();
             settle();
         },
         true},
        {"a new size, before any repaint", QRect(0, 0, 3, 3), [&] { box->resize(100, 90); }, true},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        box->watch(c.watched);
        EXPECT_FALSE(box->watchedAreaDrawn());
        c.make();
        EXPECT_EQ(box->watchedAreaDrawn(), c.seen);
    }
}

}  // namespace
