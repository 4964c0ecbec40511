#include "foundation/base/Atlas.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Debug.h"

namespace foundation {

std::shared_ptr<engine::Sprite> Atlas::GetSprite(std::string_view spriteName) {
    if (!Dics) Build();
    if (!Dics) return nullptr;
    auto found = Dics->find(spriteName);
    return found == Dics->end() ? nullptr : found->second;
}

void Atlas::Build() {
    if (Sprites.empty()) return;
    if (SpriteNames.size() != Sprites.size()) {
        char counts[2][16];
        auto sprites = std::to_chars(counts[0], counts[0] + 16, Sprites.size()).ptr;
        auto names = std::to_chars(counts[1], counts[1] + 16, SpriteNames.size()).ptr;
        engine::Debug::LogError("Atlas: " + std::string(counts[0], sprites) + " sprites but " +
                                std::string(counts[1], names) +
                                " sprite names; the unnamed sprites are left out");
    }
    Dics.emplace();
    const size_t count = std::min(Sprites.size(), SpriteNames.size());
    for (size_t i = 0; i < count; ++i) {
        if (!Sprites[i]) {
            engine::Debug::LogError("null sprite for " + SpriteNames[i]);
            continue;
        }
        Dics->emplace(SpriteNames[i], Sprites[i]);  // a repeated name keeps its first sprite
    }
}

}  // namespace foundation
