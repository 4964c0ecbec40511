/*
 * Holds shared sprites in a map ordered by name, so SpriteNames comes out sorted and GetSprite can
 * search with a string_view directly.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/render/Sprite.h"

namespace engine {

void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
    if (!sprite) return;
    // Copied first, because the pointer it is read through is moved in the next call.
    const std::string key = sprite->name();
    sprites_.insert_or_assign(key, std::move(sprite));
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : found->second;
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
    std::vector<std::string> names;
    names.reserve(sprites_.size());
    for (const auto& [key, sprite] : sprites_) names.push_back(key);
    return names;
}

}  // namespace engine
