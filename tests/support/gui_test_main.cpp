#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    // A display of the developer's, or none at all on a build machine, must not matter.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
