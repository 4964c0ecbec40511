// Draws the sprite atlases and theme pictures under a resources folder:
//   spritegen assets/Resources [--sheet /tmp/sprites.png]
// With --sheet it also writes a page of every sprite for looking at.
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/spritegen/PngWriter.h"
#include "tools/spritegen/SpriteOutputs.h"

int main(int argc, char** argv) {
    const bool withSheet = argc == 4 && std::string(argv[2]) == "--sheet";
    if (argc != 2 && !withSheet) {
        std::cerr << "usage: spritegen <resources folder> [--sheet <png file>]\n";
        return 2;
    }
    if (const auto failed = spritegen::WriteSprites(argv[1])) {
        std::cerr << "spritegen: cannot write " << *failed << "\n";
        return 1;
    }
    if (withSheet) {
        const spritegen::Canvas sheet = spritegen::ContactSheet();
        if (!spritegen::WriteFileBytes(argv[3], spritegen::EncodePng(sheet.width(), sheet.height(), sheet.Rgba8()))) {
            std::cerr << "spritegen: cannot write " << argv[3] << "\n";
            return 1;
        }
    }
    return 0;
}
