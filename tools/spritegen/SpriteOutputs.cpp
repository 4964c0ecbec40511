/*
 * Turns the drawn sprites into files and into one preview page. WriteSprites goes through the
 * table of atlases, draws and packs each one, writes its texture and its text table, then writes
 * the two theme backgrounds. OutputFiles names the same files without drawing anything, so the two
 * must stay in step. ContactSheet writes nothing and returns a canvas with the cell, play and ball
 * pieces on alternating backgrounds.
 */
#include "tools/spritegen/SpriteOutputs.h"

#include "tools/spritegen/Atlas.h"
#include "tools/spritegen/BallArt.h"
#include "tools/spritegen/CellArt.h"
#include "tools/spritegen/MenuArt.h"
#include "tools/spritegen/PickupArt.h"
#include "tools/spritegen/PlayArt.h"
#include "tools/spritegen/PngWriter.h"
#include "tools/spritegen/ShopArt.h"
#include "tools/spritegen/ThemeArt.h"

namespace spritegen {
namespace {

constexpr int kAtlasMaxWidth = 1024;
constexpr std::size_t kBrickCount = 10;  // the numbered bricks lead the cell sprites

// The name yields both file names, the texture's and the table's. `sprites` is a plain function
// pointer, so nothing is drawn until it is called.
struct AtlasSource {
    const char* name;
    std::vector<SpriteImage> (*sprites)();
    double pixelsPerUnit;
};

[[nodiscard]] std::vector<SpriteImage> CellSprites() {
    // The bricks have to stay in front: ContactSheet takes the first kBrickCount pieces to be
    // bricks.
    std::vector<SpriteImage> sprites = BrickSprites();
    for (SpriteImage& pickup : PickupSprites()) sprites.push_back(std::move(pickup));
    return sprites;
}

// Both OutputFiles and WriteSprites read this table, so an atlas added here appears in both.
const AtlasSource kAtlases[] = {
    {"Cells", &CellSprites, kCellPixels},
    {"Play", &PlaySprites, kPlayPixelsPerUnit},
    {"Balls", &BallSprites, kBallPixelsPerUnit},
    {"Menu", &MenuSprites, kMenuPixelsPerUnit},
    {"IAPImage", &ShopSprites, kShopPixelsPerUnit},
};

[[nodiscard]] bool WritePng(const std::filesystem::path& file, const Canvas& picture) {
    return WriteFileBytes(file, EncodePng(picture.width(), picture.height(), picture.Rgba8()));
}

// `picture` with every pixel's colour multiplied by `tint`.
[[nodiscard]] Canvas Tinted(const Canvas& picture, Colour tint) {
    Canvas out = picture;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Colour c = picture.At(x, y);
            // White takes on the tint itself and darker pixels a darker tint; alpha is kept, so
            // the outline stays the same.
            out.Set(x, y, Colour{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a});
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> OutputFiles() {
    std::vector<std::string> files;
    for (const AtlasSource& atlas : kAtlases) {
        files.push_back(std::string(atlas.name) + ".png");
        files.push_back(std::string(atlas.name) + ".atlas.txt");
    }
    // Written out by hand, these paths must match the ones WriteSprites builds for the dark (0)
    // and light (1) backgrounds.
    files.emplace_back("Theme/0/bg.png");
    files.emplace_back("Theme/1/bg.png");
    return files;
}

// Returns the path of the first file that could not be written, or nothing on success. It stops at
// that point and leaves the files written before it in place.
std::optional<std::filesystem::path> WriteSprites(const std::filesystem::path& resourcesFolder) {
    for (const AtlasSource& source : kAtlases) {
        const std::string textureName = std::string(source.name) + ".png";
        const PackedAtlas atlas = PackAtlas(source.sprites(), textureName, source.pixelsPerUnit, kAtlasMaxWidth);
        const std::filesystem::path texture = resourcesFolder / textureName;
        if (!WritePng(texture, atlas.texture)) return texture;
        const std::filesystem::path table = resourcesFolder / (std::string(source.name) + ".atlas.txt");
        if (!WriteFileBytes(table, atlas.table)) return table;
    }
    for (const bool dark : {true, false}) {
        const std::filesystem::path file = resourcesFolder / "Theme" / (dark ? "0" : "1") / "bg.png";
        if (!WritePng(file, Background(dark))) return file;
    }
    return std::nullopt;
}

Canvas ContactSheet() {
    constexpr int kTile = 136;
    constexpr int kColumns = 11;
    const Colour ramp[] = {Hex(0x56cfe1), Hex(0x72efdd), Hex(0x80ed99), Hex(0xffd166), Hex(0xf8961e),
                           Hex(0xf3722c), Hex(0xef476f), Hex(0xb5179e), Hex(0x7209b7), Hex(0x4361ee), Hex(0x3a0ca3)};
    std::vector<SpriteImage> pieces = CellSprites();
    for (SpriteImage& piece : PlaySprites()) pieces.push_back(std::move(piece));
    for (SpriteImage& skin : BallSprites()) pieces.push_back(std::move(skin));
    // Two rows for the tinted bricks plus the pieces' rows rounded up: 12 pieces in 11 columns
    // give (12 + 10) / 11 = 2.
    const int rows = 2 + static_cast<int>((pieces.size() + kColumns - 1) / kColumns);
    Canvas page(kColumns * kTile, rows * kTile);
    for (int band = 0; band < rows; ++band) {
        const Canvas backdrop = Background(band % 2 == 0);
        Canvas strip(page.width(), kTile);
        // Placing the backdrop half its height up makes the strip start at the backdrop's middle,
        // and repeating it fills the width. Drawing on a separate strip keeps a tall backdrop from
        // spilling into other bands.
        for (int left = 0; left < page.width(); left += backdrop.width()) strip.Over(backdrop, left, -backdrop.height() / 2);
        page.Blit(strip, 0, band * kTile);
    }
    // Two rows of bricks along the ramp, one on each background.
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // There are 11 columns but 10 bricks, so the last column shows the first brick again.
            const SpriteImage& brick = pieces[static_cast<std::size_t>(column) % kBrickCount];
            // The second row starts three colours further along, so the same brick is seen in two
            // colours. The 11 is the length of the ramp.
            page.Over(Tinted(brick.picture, ramp[(column + row * 3) % 11]), column * kTile + 4, row * kTile + 4);
        }
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const SpriteImage& piece = pieces[i];
        const int column = static_cast<int>(i % kColumns);
        const int row = 2 + static_cast<int>(i / kColumns);
        // Just the bricks get a ramp colour here; other tintable pieces are shown as drawn.
        const Canvas shown = piece.tinted && i < kBrickCount ? Tinted(piece.picture, ramp[i % 11]) : piece.picture;
        // Centres the piece in its cell. A piece wider than the cell gets a negative offset: the
        // beam's 256 pixels start 60 to the left of a 136 cell and run into both neighbours.
        page.Over(shown, column * kTile + (kTile - shown.width()) / 2, row * kTile + (kTile - shown.height()) / 2);
    }
    return page;
}

}  // namespace spritegen
