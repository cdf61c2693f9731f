/*
 * Checks how a form adjusts fonts when it is shown: point sizes become pixel sizes, and missing
 * families give way to installed substitutes. Fonts and substitutes are set before show(), and the
 * results are read after it, from the form and from its child buttons.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPushButton>

#include "platform/window/form.h"

namespace {

// Layouts are measured at 96 dots per inch; captions must fit their fixed boxes on any
// screen.
TEST(Form, FontsGivenInPointsAreFixedInPixelsAtNinetySixDotsPerInch) {
    platform::Form form;
    QFont eightPoint = form.font();
    eightPoint.setPointSize(8);
    form.setFont(eightPoint);
    auto* inherits = new QPushButton("a", &form);
    auto* ownPoints = new QPushButton("b", &form);
    QFont twelvePoint = eightPoint;
    twelvePoint.setPointSize(12);
    ownPoints->setFont(twelvePoint);
    auto* ownPixels = new QPushButton("c", &form);
    QFont sixteenPixels = eightPoint;
    sixteenPixels.setPixelSize(16);
    ownPixels->setFont(sixteenPixels);

    // A point is 1/72 inch, so 8 points become 8 * 96 / 72 = 10.67, rounded to 11 pixels, and 12
    // points become 16. The button set to 16 pixels keeps its size.
    form.show();

    EXPECT_EQ(form.font().pixelSize(), 11);
    EXPECT_EQ(inherits->font().pixelSize(), 11);
    EXPECT_EQ(ownPoints->font().pixelSize(), 16);
    EXPECT_EQ(ownPixels->font().pixelSize(), 16);
}

// A missing family gives way to its first installed substitute; an installed one stays.
TEST(Form, MissingFamiliesAreDrawnInTheirFirstInstalledSubstitute) {
    platform::Form form;
    // The test needs Liberation Sans and DejaVu Sans installed; the first substitute listed is
    // missing on purpose and must be passed over.
    form.substituteFont("Orbavel Missing Sans", {"Orbavel Missing Too", "Liberation Sans"});
    form.substituteFont("DejaVu Sans", {"Liberation Sans"});
    form.substituteFont("Orbavel Missing Serif", {"Orbavel Missing Too"});
    form.setFont(QFont("Orbavel Missing Sans"));
    auto* inherits = new QPushButton("a", &form);
    auto* installed = new QPushButton("b", &form);
    installed->setFont(QFont("DejaVu Sans"));
    auto* noSubstitute = new QPushButton("c", &form);
    noSubstitute->setFont(QFont("Orbavel Missing Serif"));

    form.show();

    EXPECT_EQ(form.font().family().toStdString(), "Liberation Sans");
    // QFontInfo reports the family really used for drawing, where font() gives the one asked for.
    EXPECT_EQ(QFontInfo(inherits->font()).family().toStdString(), "Liberation Sans");
    EXPECT_EQ(installed->font().family().toStdString(), "DejaVu Sans");
    // With no substitute installed either, the name asked for is kept.
    EXPECT_EQ(noSubstitute->font().family().toStdString(), "Orbavel Missing Serif");
}

}  // namespace
