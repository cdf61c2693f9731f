/*
 * Runs the tests under one QApplication, built after the offscreen session and destroyed before
 * it.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/application/offscreen.h"

int main(int argc, char** argv) {
    const platform::OffscreenSession offscreen;
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
