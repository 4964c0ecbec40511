/*
 * Turns names used by the playfield into sprites exactly one world unit wide, so that objects can
 * be sized by scale alone, whatever the pixel size of the art. A name is looked up in a fixed
 * table, its atlas sprite is loaded, and a rescaled sprite is made from the same texture and kept.
 * Later calls return the kept sprite for as long as the atlas yields the same source object.
 */
#include "game/play/PlayfieldSprites.h"

#include <map>
#include <string>

#include "engine/core/Debug.h"
#include "engine/render/RenderResources.h"
#include "game/run/Utils.h"

namespace Game {
namespace {

// Where a playfield picture lives: an atlas and the sprite's name in it. `middle` takes only the
// part inside the sprite's slice borders, which stays even when stretched (the wall bars are
// sized by scale).
struct AtlasSprite {
    // Also the path handed to Resources::Load. The views point at string literals, so they stay
    // valid.
    std::string_view atlas;
    std::string_view sprite;
    bool middle = false;
};

// The transparent comparison lets find take a string_view without building a string. Keep the Ball
// entry: BallSkinSprite falls back on it.
const std::map<std::string, AtlasSprite, std::less<>>& Sources() {
    static const std::map<std::string, AtlasSprite, std::less<>> sources{
        {"Square", {"Cells", "square"}},
        {"Triangle0", {"Cells", "triangle0"}},
        {"Triangle90", {"Cells", "triangle90"}},
        {"Triangle180", {"Cells", "triangle180"}},
        {"Triangle270", {"Cells", "triangle270"}},
        {"GravitySquare", {"Cells", "gravity_square"}},
        {"GravityTriangle", {"Cells", "gravity_triangle"}},
        {"GravityPentagon", {"Cells", "gravity_pentagon"}},
        {"GravityHexagon", {"Cells", "gravity_hexagon"}},
        {"GravityCircle", {"Cells", "gravity_circle"}},
        {"Bomb", {"Cells", "bomb"}},
        {"AddBall", {"Cells", "add_ball"}},
        {"AddDiamond", {"Cells", "add_diamond"}},
        {"ClearRow", {"Cells", "clear_row"}},
        {"ClearColumn", {"Cells", "clear_column"}},
        {"XBreaker", {"Cells", "x_breaker"}},
        {"Wall", {"Play", "wall", true}},
        {"Warning", {"Play", "warning"}},
        {"Spark", {"Play", "spark"}},
        {"Shard", {"Play", "shard"}},
        {"Beam", {"Play", "beam"}},
        {"Ball", {"Balls", "0"}},
    };
    return sources;
}

// The same cut of the texture (or its middle), scaled to one world unit wide.
std::shared_ptr<engine::Sprite> OneUnitWide(const engine::Sprite& sprite, bool middle, const std::string& name) {
    engine::Rect rect = sprite.rect();
    engine::Vector4 border = sprite.border();
    // Border x and z are the left and right widths, y and w the bottom and top. A 64 pixel wide
    // sprite with 20 on each side leaves 24, and those 24 then span the unit, so the cut must come
    // before pixelsPerUnit is set. No border remains afterwards.
    if (middle) {
        rect = {rect.x + border.x, rect.y + border.y, rect.width - border.x - border.z,
                rect.height - border.y - border.w};
        border = {};
    }
    // Using the width as pixels per unit keeps the proportions: 128 by 64 pixels become 1 by 0.5
    // units.
    return engine::Sprite::Create({.texture = sprite.texture(),
                                   .rect = rect,
                                   .pivot = sprite.pivot(),
                                   .pixelsPerUnit = rect.width,
                                   .border = border,
                                   .name = name});
}

// A picture made from an atlas sprite, remade when the atlas is loaded anew (a new engine).
struct Scaled {
    std::shared_ptr<engine::Sprite> source;
    std::shared_ptr<engine::Sprite> sprite;
};

}  // namespace

// Returns null for an unknown name, an atlas that does not load or a sprite missing from it, so
// callers must check.
std::shared_ptr<engine::Sprite> PlayfieldSprite(std::string_view name) {
    const auto found = Sources().find(name);
    if (found == Sources().end()) {
        engine::Debug::LogError("PlayfieldSprite: no picture named \"" + std::string(name) + "\"");
        return nullptr;
    }
    const AtlasSprite& where = found->second;
    const auto atlas = engine::Resources::Load<engine::SpriteAtlas>(where.atlas);
    if (!atlas) return nullptr;
    auto source = atlas->GetSprite(where.sprite);
    if (!source) {
        engine::Debug::LogError("PlayfieldSprite: the \"" + std::string(where.atlas) + "\" atlas has no sprite \"" +
                                std::string(where.sprite) + "\"");
        return nullptr;
    }
    static std::map<std::string, Scaled, std::less<>> scaled;
    Scaled& entry = scaled[found->first];
    // Compares source objects, not names. Holding the source also keeps its address from being
    // reused by a new sprite, which would make an old picture look current.
    if (entry.source != source) entry = {source, OneUnitWide(*source, where.middle, found->first)};
    return entry.sprite;
}

// The sprite name is the index of the ball in use, as text. When the atlas or that sprite is
// missing, the default ball picture is returned instead.
std::shared_ptr<engine::Sprite> BallSkinSprite() {
    const std::string name = std::to_string(Utils::GetUsingBallIndex());
    const auto atlas = engine::Resources::Load<engine::SpriteAtlas>("Balls");
    const auto source = atlas ? atlas->GetSprite(name) : nullptr;
    if (!source) return PlayfieldSprite("Ball");
    // One entry is enough, since one skin is in use at a time; choosing another changes the source
    // and replaces it.
    static Scaled scaled;
    if (scaled.source != source) scaled = {source, OneUnitWide(*source, false, "Ball" + name)};
    return scaled.sprite;
}

}  // namespace Game
