#include "platform/controls/label.h"

#include <gtest/gtest.h>

#include <QTest>
#include <cstdlib>

namespace {

const QString kCaption = QStringLiteral("Une légende bien plus large que sa place");

// A label too narrow for its caption grows about its alignment point when it is shown,
// unless its size is fixed.
TEST(Label, AShownLabelGrowsAboutItsAlignmentToFitItsCaption) {
    const struct {
        const char* name;
        Qt::Alignment alignment;
        bool autoSize;
    } cases[] = {{"centred", Qt::AlignHCenter, true},
                 {"left", Qt::AlignLeft, true},
                 {"right", Qt::AlignRight, true},
                 {"fixed", Qt::AlignHCenter, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget host;
        host.resize(600, 100);
        auto* label = new platform::Label(&host);
        label->setText(kCaption);
        label->setAlignment(c.alignment | Qt::AlignTop);
        label->setAutoSize(c.autoSize);
        const QRect placed(250, 10, 40, 13);
        label->setGeometry(placed);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));

        const QRect shown = label->geometry();
        const int needed = label->fontMetrics().horizontalAdvance(kCaption);
        EXPECT_EQ(shown.top(), placed.top());
        EXPECT_EQ(shown.height(), placed.height());
        if (!c.autoSize) {
            EXPECT_EQ(shown, placed);
        } else {
            EXPECT_EQ(shown.width(), needed);
            const int drift = c.alignment == Qt::AlignLeft ? shown.left() - placed.left()
                              : c.alignment == Qt::AlignRight
                                  ? shown.right() - placed.right()
                                  : shown.center().x() - placed.center().x();
            EXPECT_LE(std::abs(drift), 1) << "the alignment point stays";
        }
    }
}

// A window may settle its fonts after showing itself and before its first frame: its labels
// fit the font of that frame, not the one they were shown with. One shown once its window is
// on the screen fits at once.
TEST(Label, ALabelFitsTheFontOfItsWindowsFirstFrame) {
    QWidget host;
    host.resize(600, 100);
    auto* early = new platform::Label(&host);
    early->setText(kCaption);
    early->setGeometry(250, 10, 40, 13);
    host.show();
    QFont wider = early->font();
    wider.setPixelSize(2 * early->fontInfo().pixelSize());
    host.setFont(wider);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    EXPECT_EQ(early->width(), early->fontMetrics().horizontalAdvance(kCaption));

    auto* late = new platform::Label(&host);
    late->setText(kCaption);
    late->setGeometry(250, 50, 40, 13);
    late->show();
    EXPECT_EQ(late->width(), late->fontMetrics().horizontalAdvance(kCaption));
}

TEST(Label, AWideEnoughLabelKeepsItsPlace) {
    QWidget host;
    auto* label = new platform::Label(&host);
    label->setText(QStringLiteral("Court"));
    label->setGeometry(10, 10, 200, 13);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    EXPECT_EQ(label->geometry(), QRect(10, 10, 200, 13));
}

}  // namespace
