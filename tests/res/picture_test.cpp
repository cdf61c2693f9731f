/*
 * Checks the bitmap resources first as files, then as pictures. The cases in everyPicture drive
 * two tests: one reads the header fields straight from the bytes, the other decodes the picture
 * with Qt and with platform::Picture and compares the results. The remaining tests judge what
 * particular pictures show by comparing or counting pixel colours, with the sky's colour taken
 * from platform::navy, so a change of that colour calls for redrawn pictures.
 */
#include "platform/controls/picture.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <algorithm>
#include <ostream>

#include "platform/controls/color.h"
#include "res/pictures.h"

namespace {

struct PictureCase {
    const char* path;
    int width;
    int height;
    int bitCount;
};

// A name added to pictures::names needs a row here too, or EveryListedNameIsAResourceWithItsCase
// fails.
const PictureCase everyPicture[] = {
    {":/pictures/terre", 40, 40, 24},     {":/pictures/vimo", 20, 20, 24},
    {":/pictures/fond", 20, 20, 24},      {":/pictures/up", 30, 20, 4},
    {":/pictures/down", 30, 20, 4},       {":/pictures/left", 20, 30, 4},
    {":/pictures/right", 20, 30, 4},      {":/pictures/quibo", 46, 45, 24},
    {":/program-icon/32.bmp", 32, 32, 4},
};

void PrintTo(const PictureCase& picture, std::ostream* out) { *out << picture.path; }

// Reads a little-endian number, as BMP headers store them, on a machine of either byte order. A
// size other than 2 reads four bytes, and nothing checks the range here: the caller must know the
// bytes are there.
quint32 field(const QByteArray& bytes, int offset, int size) {
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData()) + offset;
    return size == 2 ? qFromLittleEndian<quint16>(data) : qFromLittleEndian<quint32>(data);
}

class ResourcePicture : public testing::TestWithParam<PictureCase> {};

TEST_P(ResourcePicture, IsAnUncompressedBottomUpBitmapOfItsSizeAndDepth) {
    const PictureCase picture = GetParam();
    QFile file(picture.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "missing resource " << picture.path;
    const QByteArray bytes = file.readAll();
    // The file header takes 14 bytes and the info header 40. Stopping here on a shorter file keeps
    // the field() calls below within the array.
    ASSERT_GE(bytes.size(), 54);

    EXPECT_EQ(bytes.left(2), "BM");
    EXPECT_EQ(field(bytes, 2, 4), quint32(bytes.size()));
    EXPECT_EQ(field(bytes, 14, 4), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(int(field(bytes, 18, 4)), picture.width);
    EXPECT_EQ(int(field(bytes, 22, 4)), picture.height) << "positive height: bottom-up rows";
    EXPECT_EQ(int(field(bytes, 28, 2)), picture.bitCount);
    EXPECT_EQ(field(bytes, 30, 4), 0u) << "no compression";

    // BMP rows are padded to a multiple of four bytes. At 46 pixels of 24 bits, (1104 + 31) / 32 *
    // 4 = 140 bytes, for 138 bytes of colour.
    const quint32 stride = (picture.width * picture.bitCount + 31) / 32 * 4;
    // A 4-bit picture carries a full table of 16 colours, four bytes each; at 24 bits each pixel
    // holds its own colour and there is no table.
    const quint32 paletteBytes = picture.bitCount == 4 ? 16 * 4 : 0;
    // Offset 10 tells where the pixels start: 54 without a colour table, 118 with one.
    EXPECT_EQ(field(bytes, 10, 4), 54 + paletteBytes);
    // The pixels must end exactly where the file does. A 30 by 20 arrow has rows of 16 bytes, so
    // 118 + 16 * 20 = 438.
    EXPECT_EQ(field(bytes, 10, 4) + stride * picture.height, quint32(bytes.size()));
}

// By Qt's own reader, and by the game's loader with the plain name the game asks for.
TEST_P(ResourcePicture, DecodesToItsSize) {
    const PictureCase picture = GetParam();
    const QImage image(picture.path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), picture.width);
    EXPECT_EQ(image.height(), picture.height);

    const QString path(picture.path);
    const QString prefix = QStringLiteral(":/pictures/");
    // The program icon lies outside this folder, so its case ends with Qt's reader.
    if (!path.startsWith(prefix)) return;
    const platform::Picture loaded = platform::Picture::load(path.mid(prefix.size()).toStdString());
    EXPECT_EQ(loaded.width(), picture.width);
    EXPECT_EQ(loaded.height(), picture.height);
    // Qt counts images of different formats as unequal, so the 4-bit pictures, which decode to a
    // palette format, have to be converted before they are compared.
    EXPECT_EQ(loaded.image(), image.convertToFormat(QImage::Format_RGB32)) << "pixel for pixel";
}

// The resources carry every picture the list names, and the table above checks each of them.
TEST(ResourcePicture, EveryListedNameIsAResourceWithItsCase) {
    for (const char* name : pictures::names) {
        SCOPED_TRACE(name);
        const QString path = QStringLiteral(":/pictures/") + name;
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_TRUE(std::any_of(std::begin(everyPicture), std::end(everyPicture),
                                [&](const PictureCase& c) { return path == c.path; }));
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryName, ResourcePicture, testing::ValuesIn(everyPicture),
    [](const testing::TestParamInfo<PictureCase>& info) {
        // The icon's "32.bmp" becomes "32_bmp", since a test name may not contain a dot.
        return QString(info.param.path).section('/', -1).replace('.', '_').toStdString();
    });

// The sky tile erases the Moon, so it must be the colour the sky is painted in.
const QColor navy = platform::navy.toQColor();

TEST(SkyTile, IsSolidNavy) {
    const QImage tile(":/pictures/fond");
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x)
            ASSERT_EQ(tile.pixelColor(x, y), navy) << x << "," << y;
    }
}

bool isGrey(QColor color) { return color.red() == color.green() && color.green() == color.blue(); }

TEST(BodyPictures, StandOnTheNavySkyWithTheirCornersBare) {
    for (const char* path : {":/pictures/terre", ":/pictures/vimo"}) {
        SCOPED_TRACE(path);
        const QImage body(path);
        const int right = body.width() - 1, bottom = body.height() - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
            EXPECT_EQ(body.pixelColor(corner), navy);
        }
        EXPECT_NE(body.pixelColor(body.width() / 2, body.height() / 2), navy);
    }
}

TEST(EarthPicture, ShowsBothSeaAndLand) {
    const QImage earth(":/pictures/terre");
    int sea = 0, land = 0;
    for (int y = 0; y < earth.height(); ++y) {
        for (int x = 0; x < earth.width(); ++x) {
            const QColor c = earth.pixelColor(x, y);
            if (c == navy) continue;
            // The margins leave out greys and muddy mixtures: (40, 90, 150) is sea, since 150
            // exceeds both 70 and 120. No pixel counts twice, as sea needs blue above green and
            // land the reverse.
            if (c.blue() > c.red() + 30 && c.blue() > c.green() + 30) ++sea;
            if (c.green() > c.blue() + 15 && c.green() > c.red()) ++land;
        }
    }
    EXPECT_GT(sea, 200);
    EXPECT_GT(land, 100);
}

TEST(MoonPicture, IsGreyWithDarkerCraters) {
    const QImage moon(":/pictures/vimo");
    int darkest = 255, brightest = 0;
    // Columns and rows 6 to 13 are the middle of the 20 by 20 picture, well away from the navy
    // corners, which would fail the grey check.
    for (int y = 6; y < 14; ++y) {
        for (int x = 6; x < 14; ++x) {
            const QColor c = moon.pixelColor(x, y);
            ASSERT_TRUE(isGrey(c)) << x << "," << y;
            // The pixel has just been found grey, so red stands for all three channels.
            darkest = std::min(darkest, c.red());
            brightest = std::max(brightest, c.red());
        }
    }
    EXPECT_GT(brightest - darkest, 40);
}

TEST(MakerLogo, IsAGreySphereWithLetteringOnLightGrey) {
    const QImage logo(":/pictures/quibo");
    const QColor ground = logo.pixelColor(0, 0);
    EXPECT_TRUE(isGrey(ground));
    EXPECT_GT(ground.red(), 200);
    EXPECT_EQ(logo.pixelColor(logo.width() - 1, 0), ground);

    int lettering = 0;
    for (int y = 0; y < logo.height(); ++y) {
        // The comparison adds 1 for each pixel whose red is 250 or more.
        for (int x = 0; x < logo.width(); ++x) lettering += logo.pixelColor(x, y).red() >= 250;
    }
    EXPECT_GT(lettering, 50);
}

}  // namespace
