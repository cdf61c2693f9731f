// The cheapest Qt program that shows what the game shows at rest: a window of the game's
// size with the game's captions in its font, at the same sizes and places (four labels, two
// push buttons, a gauge, a colour list of one item), and a sky whose one 16 ms timer moves a
// 20 x 20 tile and repaints only the old and new tiles. The game's costs are measured
// against it, so that what any captioned window pays is left out of the ratios.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {

constexpr QSize kClientSize(699, 564);
constexpr int kTickMs = 16;
constexpr int kTile = 20;
constexpr QRect kSkyPlace(8, 8, 550, 550);
// The font the game's layout ends up drawn in, named outright.
const char* const kFamily = "Liberation Sans";
constexpr int kFontPixels = 11;
constexpr int kBigFontPixels = 16;

QFont font(int pixels, bool bold) {
    QFont font(QString::fromLatin1(kFamily));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void setTextColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

class Sky : public QWidget {
public:
    explicit Sky(QWidget* parent) : QWidget(parent) {
        setGeometry(kSkyPlace);
        setAttribute(Qt::WA_OpaquePaintEvent);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, &Sky::tick);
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
        const int side = kSkyPlace.width();
        return QRect(QPoint(step_ % (side - kTile), side / 2), QSize(kTile, kTile));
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

QLabel* label(QWidget* window, const char* text, const QRect& place) {
    auto* label = new QLabel(QString::fromUtf8(text), window);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

void addCaptions(QWidget* window) {
    label(window, "Couleur d'orbite", {590, 329, 73, 13});
    label(window, "Carburant", {608, 96, 46, 13});
    QLabel* countdown = label(window, "Compte à rebours:", {595, 173, 71, 57});
    countdown->setWordWrap(true);
    countdown->setFont(font(kBigFontPixels, true));
    QLabel* seconds = label(window, "5 s", {600, 246, 63, 20});
    seconds->setFont(font(kBigFontPixels, true));
    setTextColor(seconds, QPalette::WindowText, Qt::red);

    auto* start = new QPushButton(QStringLiteral("Start"), window);
    start->setGeometry(613, 40, 33, 17);
    start->setFont(font(kFontPixels, true));
    setTextColor(start, QPalette::ButtonText, Qt::red);
    auto* clear = new QPushButton(QStringLiteral("Effacer orbites"), window);
    clear->setGeometry(584, 383, 92, 27);

    auto* gauge = new QProgressBar(window);
    gauge->setGeometry(583, 112, 97, 9);
    gauge->setTextVisible(false);
    gauge->setValue(100);

    auto* colors = new QComboBox(window);
    colors->setGeometry(568, 354, 120, 22);
    colors->addItem(QStringLiteral("Blanc"));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(kClientSize);
    window.setFont(font(kFontPixels, false));
    window.setWindowTitle(QStringLiteral("orbavel_baseline"));
    new Sky(&window);
    addCaptions(&window);
    window.show();
    return QApplication::exec();
}
