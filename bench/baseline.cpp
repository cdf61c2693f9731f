// The cheapest Qt program that does what the game does at rest: a window of the game's
// size whose one 16 ms timer moves a 20 x 20 tile and repaints only the old and new tiles.
// The game's costs are measured against it.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

constexpr QSize kClientSize(699, 564);
constexpr int kTickMs = 16;
constexpr int kTile = 20;
constexpr int kSky = 550;

class TileWindow : public QWidget {
public:
    TileWindow() {
        setFixedSize(kClientSize);
        setAttribute(Qt::WA_OpaquePaintEvent);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, &TileWindow::tick);
        timer_.start(kTickMs);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(0, 0, 128));
        painter.fillRect(tileRect(), Qt::lightGray);
    }

private:
    QRect tileRect() const {
        return QRect(QPoint(step_ % (kSky - kTile), kSky / 2), QSize(kTile, kTile));
    }

    void tick() {
        const QRect old = tileRect();
        ++step_;
        update(old);
        update(tileRect());
    }

    QTimer timer_;
    int step_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TileWindow window;
    window.setWindowTitle(QStringLiteral("orbavel_baseline"));
    window.show();
    return QApplication::exec();
}
