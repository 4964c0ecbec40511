#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace engine {

// Resources::Load<Texture>("Theme/0/bg") reads "<Resources>/Theme/0/bg.png".
// Resources::Load<Sprite>(path) is that whole texture as a sprite (pivot at the centre,
// 100 pixels per unit), named after the file.
// Resources::Load<SpriteAtlas>("Cells") reads the table "<Resources>/Cells.atlas.txt" and the
// texture it names beside it, and cuts its sprites.
// Each is loaded once per path for the running engine and shared; a missing or malformed file
// gives none and logs a warning.
template <>
struct ResourceLoader<Texture> {
    static std::shared_ptr<Texture> Load(std::string_view path);
};

template <>
struct ResourceLoader<Sprite> {
    static std::shared_ptr<Sprite> Load(std::string_view path);
};

template <>
struct ResourceLoader<SpriteAtlas> {
    static std::shared_ptr<SpriteAtlas> Load(std::string_view path);
};

}  // namespace engine
