#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

namespace foundation {

// A sprite table asset addressed by name: Sprites and SpriteNames are parallel arrays.
//
//   std::shared_ptr<engine::Sprite> skin = ballsAtlas->GetSprite("ball_3");
class Atlas {
public:
    // The sprite of that name, or null when the atlas has none. The name table is built on the
    // first call; later changes to the arrays are not seen.
    [[nodiscard]] std::shared_ptr<engine::Sprite> GetSprite(std::string_view spriteName);

    std::shared_ptr<engine::SpriteAtlas> SpriteAtlas;      // the packed atlas; not read here
    std::vector<std::shared_ptr<engine::Sprite>> Sprites;  // parallel to SpriteNames
    std::vector<std::string> SpriteNames;                  // the name of each sprite

private:
    void Build();

    // Name to sprite; a missing sprite is left out, a repeated name keeps its first sprite.
    std::optional<std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>>> Dics;
};

}  // namespace foundation
