#pragma once

#include <vector>

#include "tools/spritegen/Atlas.h"

namespace spritegen {

// Edge in pixels of a picture of the "IAPImage" atlas, and its pixels per world unit.
inline constexpr int kShopPixels = 160;
inline constexpr double kShopPixelsPerUnit = 160;

// The pictures of the shop's products, named as the catalogue's "img": the diamond packs
// "diamond_1" to "diamond_4" (more gems for a larger pack), "remove_ads" (an advert screen struck
// through) and "super_focus" (a sight); and "tick", the check mark of a signed day.
[[nodiscard]] std::vector<SpriteImage> ShopSprites();

}  // namespace spritegen
