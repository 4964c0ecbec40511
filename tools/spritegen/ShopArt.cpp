/*
 * Draws the shop pictures on square canvases of one common size. Pack builds the diamond pictures
 * from a list of placed gems using PaintGem, while the other functions compose their own shapes.
 * Within a picture, later shapes cover earlier ones.
 */
#include "tools/spritegen/ShopArt.h"

#include <string>
#include <utility>

#include "tools/spritegen/PickupArt.h"

namespace spritegen {
namespace {

constexpr Colour kWhite{1, 1, 1, 1};

// Gems at the given centres and scales, painted in order (later ones in front).
[[nodiscard]] SpriteImage Pack(const std::string& name, std::vector<std::pair<Point, double>> gems) {
    Canvas canvas(kShopPixels, kShopPixels, Hex(0x45c3f5));
    for (const auto& [centre, scale] : gems) PaintGem(canvas, centre, scale);
    return {name, std::move(canvas)};
}

[[nodiscard]] SpriteImage RemoveAds() {
    Canvas canvas(kShopPixels, kShopPixels, Hex(0xff5c5c));
    canvas.Fill(RoundedBox({0, 4}, 52, 38, 10), Hex(0x4aa8ff));
    canvas.Fill(RoundedBox({0, 4}, 42, 28, 5), Hex(0xdff1ff));
    canvas.Fill(Capsule({-14, -44}, {14, -44}, 5), Hex(0x4aa8ff));
    canvas.Fill(Ring({0, 0}, 66, 8), Hex(0xff5c5c));
    // The bar's ends are about 65 from the centre, close to the ring's centre line at 66, so bar
    // and ring merge. Both are painted last to strike through the screen.
    canvas.Fill(Capsule({-46, -46}, {46, 46}, 8), Hex(0xff5c5c));
    return {"remove_ads", std::move(canvas)};
}

[[nodiscard]] SpriteImage SuperFocus() {
    Canvas canvas(kShopPixels, kShopPixels, Hex(0x5fd38a));
    canvas.Fill(Ring({0, 0}, 48, 7), Hex(0x5fd38a));
    for (const double degrees : {0.0, 90.0, 180.0, 270.0})
        canvas.Fill(Capsule(Rotate({30, 0}, degrees), Rotate({70, 0}, degrees), 6), Hex(0x5fd38a));
    canvas.Fill(Circle({0, 0}, 12), Hex(0xff5c5c));
    return {"super_focus", std::move(canvas)};
}

[[nodiscard]] SpriteImage Tick() {
    Canvas canvas(kShopPixels, kShopPixels, kWhite);
    canvas.Fill(Circle({0, 0}, 70), Hex(0x3fc776));
    // Both strokes share the point (-10, -26) and the same thickness, which gives the tick a
    // smooth round elbow.
    canvas.Fill(Union(Capsule({-36, 2}, {-10, -26}, 11), Capsule({-10, -26}, {40, 30}, 11)), kWhite);
    return {"tick", std::move(canvas)};
}

}  // namespace

std::vector<SpriteImage> ShopSprites() {
    std::vector<SpriteImage> sprites;
    sprites.push_back(Pack("diamond_1", {{{0, 4}, 2.6}}));
    sprites.push_back(Pack("diamond_2", {{{-24, 10}, 1.9}, {{24, -6}, 1.9}}));
    sprites.push_back(Pack("diamond_3", {{{-34, 16}, 1.6}, {{34, 16}, 1.6}, {{0, -14}, 1.8}}));
    // Three smaller gems form the back row; the two larger ones are listed last so that they
    // overlap it in front.
    sprites.push_back(Pack("diamond_4", {{{-44, 26}, 1.3}, {{0, 34}, 1.3}, {{44, 26}, 1.3}, {{-26, -22}, 1.5},
                                         {{26, -22}, 1.5}}));
    sprites.push_back(RemoveAds());
    sprites.push_back(SuperFocus());
    sprites.push_back(Tick());
    return sprites;
}

}  // namespace spritegen
