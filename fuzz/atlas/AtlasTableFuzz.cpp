// Any text either parses to a table whose every sprite can be cut from its texture (finite
// numbers, inside the texture, borders that leave a middle, one sprite per name) or fails with
// a reason.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/AtlasTable.h"

namespace {

void Broken(const char* promise) {
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

bool Finite(std::initializer_list<float> values) {
    for (const float value : values)
        if (!std::isfinite(value)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<engine::AtlasTable> table = engine::ParseAtlasTable(text, error);
    if (!table) {
        if (error.empty()) Broken("a failure gives a reason");
        return 0;
    }
    if (table->textureFile.empty()) Broken("a texture file");
    if (table->width <= 0 || table->height <= 0) Broken("a texture size");
    if (!Finite({table->pixelsPerUnit}) || table->pixelsPerUnit <= 0) Broken("a finite scale above 0");
    std::set<std::string> names;
    for (const engine::AtlasTableSprite& sprite : table->sprites) {
        const engine::Rect& r = sprite.rect;
        const engine::Vector4& b = sprite.border;
        if (!Finite({r.x, r.y, r.width, r.height, sprite.pivot.x, sprite.pivot.y, b.x, b.y, b.z, b.w}))
            Broken("finite sprite numbers");
        if (r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0 || r.x + r.width > float(table->width) ||
            r.y + r.height > float(table->height))
            Broken("a sprite inside its texture");
        if (b.x < 0 || b.y < 0 || b.z < 0 || b.w < 0 || b.x + b.z >= r.width || b.y + b.w >= r.height)
            Broken("borders that leave a middle");
        if (!names.insert(sprite.name).second) Broken("one sprite per name");
    }
    return 0;
}
