#include "foundation/base/Atlas.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "foundation/base/FastIntToString.h"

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
        engine::Debug::LogError("Atlas: " + FastIntToString::ToStringFast(static_cast<int>(Sprites.size())) +
                                " sprites but " +
                                FastIntToString::ToStringFast(static_cast<int>(SpriteNames.size())) +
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
