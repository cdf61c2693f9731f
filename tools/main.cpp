#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bmp.h"
#include "pictures.h"
#include "png.h"

namespace {

namespace fs = std::filesystem;

struct Output {
    fs::path path;
    Bytes bytes;
};

std::vector<Output> everyPicture() {
    std::vector<Output> outputs{
        {"pictures/terre.bmp", encodeBmp(drawEarthPicture())},
        {"pictures/vimo.bmp", encodeBmp(drawMoonPicture())},
        {"pictures/fond.bmp", encodeBmp(drawSkyTile())},
        {"pictures/up.bmp", encodeBmp(drawArrowGlyph(Direction::up))},
        {"pictures/down.bmp", encodeBmp(drawArrowGlyph(Direction::down))},
        {"pictures/left.bmp", encodeBmp(drawArrowGlyph(Direction::left))},
        {"pictures/right.bmp", encodeBmp(drawArrowGlyph(Direction::right))},
        {"pictures/quibo.bmp", encodeBmp(drawMakerLogo())},
    };
    const IndexedImage icon = drawProgramIcon();
    outputs.push_back({"icons/orbavel.bmp", encodeBmp(icon)});
    // The desktop's copies are blown up pixel for pixel, keeping the icon's crisp look.
    for (const int size : {32, 48, 64, 128, 256}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        outputs.push_back({fs::path("icons/hicolor") / folder / "apps/orbavel.png",
                           encodePng(scaleNearest(iconWithClearGround(icon), size, size))});
    }
    return outputs;
}

bool writeFile(const fs::path& path, const Bytes& bytes) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: orbavel_picture_generator <output folder>\n";
        return 2;
    }
    for (const Output& output : everyPicture()) {
        const fs::path path = fs::path(argv[1]) / output.path;
        if (!writeFile(path, output.bytes)) {
            std::cerr << "orbavel_picture_generator: cannot write " << path.string() << "\n";
            return 1;
        }
    }
    return 0;
}
