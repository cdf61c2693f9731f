/*
 * Loads pictures from the program's resources by name and checks their size and pixels, and the
 * error for a name that is not there.
 */
#include "platform/controls/picture.h"

#include <gtest/gtest.h>

using platform::Picture;
using platform::PictureNotFound;

namespace {

TEST(Picture, LoadsByPlainName) {
    const Picture picture = Picture::load("gradient");
    EXPECT_EQ(picture.width(), 60);
    EXPECT_EQ(picture.height(), 50);
    EXPECT_EQ(picture.image().pixel(59, 49), qRgb(59 * 4, 49 * 5, 77));
    EXPECT_EQ(Picture::load("gradient").image(), picture.image()) << "loaded again, the same";
}

TEST(Picture, AMissingNameIsReportedByName) {
    // Names match exactly: an added extension or a different case is as unknown as an empty name.
    for (const char* name : {"xyz", "", "gradient.bmp", "Gradient"}) {
        SCOPED_TRACE(name);
        try {
            Picture::load(name);
            // Reached only if the load throws nothing.
            ADD_FAILURE() << "no error";
        } catch (const PictureNotFound& error) {
            EXPECT_EQ(std::string(error.what()),
                      "picture \"" + std::string(name) + "\" is not in the program's resources");
        }
    }
}

}  // namespace
