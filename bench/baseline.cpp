// The cheapest Qt program that shows what the game shows at rest: a window of the game's
// size with the game's captions in its font, at the same sizes and places (four labels, two
// push buttons, a gauge, a colour list of one item), and a 550 x 550 sky kept in a picture of
// its own, as the game keeps its, where one 16 ms timer moves a 20 x 20 tile and repaints
// only the old and new tiles. The game's costs are measured against it, so that what any
// captioned window pays is left out of the ratios. The places are the game's own, read from
// the file the build writes (ORBAVEL_LAYOUT_PLACES).
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "platform/controls/standard_colors.h"

namespace {

constexpr int kTickMs = 16;
constexpr int kTile = 20;
const QColor kNavy = QColor::fromRgb(platform::standard::rgb[platform::standard::navy]);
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

// Each control's rectangle by its name in the game's layout.
using Places = QHash<QString, QRect>;

Places readPlaces() {
    Places places;
    QFile file(QFile::decodeName(qgetenv("ORBAVEL_LAYOUT_PLACES")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) qFatal("no layout places to read");
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().simplified().split(' ');
        if (fields.size() != 5) continue;
        places.insert(QString::fromLatin1(fields[0]), QRect(fields[1].toInt(), fields[2].toInt(),
                                                            fields[3].toInt(), fields[4].toInt()));
    }
    return places;
}

class Sky : public QWidget {
public:
    Sky(QWidget* parent, const QRect& place)
        : QWidget(parent), surface_(place.size(), QImage::Format_RGB32) {
        setGeometry(place);
        setAttribute(Qt::WA_OpaquePaintEvent);
        surface_.fill(kNavy);
        drawTile();
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, &Sky::tick);
        timer_.start(kTickMs);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter(this).drawImage(event->rect(), surface_, event->rect());
    }

private:
    QRect tileRect() const {
        const int side = width();
        return QRect(QPoint(step_ % (side - kTile), side / 2), QSize(kTile, kTile));
    }

    void drawTile() { QPainter(&surface_).fillRect(tileRect(), Qt::lightGray); }

    void tick() {
        const QRect old = tileRect();
        QPainter(&surface_).fillRect(old, kNavy);
        ++step_;
        drawTile();
        update(old);
        update(tileRect());
    }

    // The sky the game keeps of its own: the picture it draws into and shows from.
    QImage surface_;
    QTimer timer_;
    int step_ = 0;
};

QLabel* label(QWidget* window, const char* text, const QRect& place) {
    auto* label = new QLabel(QString::fromUtf8(text), window);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

void addCaptions(QWidget* window, const Places& places) {
    label(window, "Couleur d'orbite", places["Label3"]);
    label(window, "Carburant", places["Label1"]);
    QLabel* countdown = label(window, "Compte à rebours:", places["Label4"]);
    countdown->setWordWrap(true);
    countdown->setFont(font(kBigFontPixels, true));
    QLabel* seconds = label(window, "5 s", places["Label2"]);
    seconds->setFont(font(kBigFontPixels, true));
    setTextColor(seconds, QPalette::WindowText, Qt::red);

    auto* start = new QPushButton(QStringLiteral("Start"), window);
    start->setGeometry(places["comstart"]);
    start->setFont(font(kFontPixels, true));
    setTextColor(start, QPalette::ButtonText, Qt::red);
    auto* clear = new QPushButton(QStringLiteral("Effacer orbites"), window);
    clear->setGeometry(places["comcls"]);

    auto* gauge = new QProgressBar(window);
    gauge->setGeometry(places["power"]);
    gauge->setTextVisible(false);
    gauge->setValue(100);

    auto* colors = new QComboBox(window);
    colors->setGeometry(places["colorbox"]);
    colors->addItem(QStringLiteral("Blanc"));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const Places places = readPlaces();
    QWidget window;
    window.setFixedSize(places["TForm1"].size());
    window.setFont(font(kFontPixels, false));
    window.setWindowTitle(QStringLiteral("orbavel_baseline"));
    new Sky(&window, places["pic"]);
    addCaptions(&window, places);
    window.show();
    return QApplication::exec();
}
