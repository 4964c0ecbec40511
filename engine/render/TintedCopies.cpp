/*
 * Recognises upright quads of one tint and serves SDL textures with that tint already multiplied
 * in. FindTintedQuad turns six indices into a source rectangle, a place and a colour; Get looks
 * these up and, on a miss, evicts old copies until the new one fits and has Make upload it.
 * copies_, recency_ and texels_ describe the same set and must change together. EndFrame advances
 * the frame count that ages the copies, so it has to run once per frame.
 */
#include "engine/render/TintedCopies.h"

#include <SDL.h>

#include "engine/core/Debug.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Copies not drawn for this many frames are released.
constexpr std::uint64_t kIdleFrames = 120;

bool SameColour(const Vertex& a, const Vertex& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// NaN fails both comparisons, so it counts as outside.
bool InUnitRange(float value) { return value >= 0.0f && value <= 1.0f; }

}  // namespace

std::optional<TintedQuad> FindTintedQuad(std::span<const Vertex> vertices, const int* six, int textureWidth,
                                         int textureHeight) {
    // The triangles must share the diagonal by index, as in 0,1,2,0,2,3; equal vertices under
    // different indices are not matched.
    if (six[0] != six[3] || six[2] != six[4]) return std::nullopt;
    for (int i = 0; i < 6; ++i)
        if (six[i] < 0 || static_cast<std::size_t>(six[i]) >= vertices.size()) return std::nullopt;
    const Vertex& tl = vertices[static_cast<std::size_t>(six[0])];
    const Vertex& tr = vertices[static_cast<std::size_t>(six[1])];
    const Vertex& br = vertices[static_cast<std::size_t>(six[2])];
    const Vertex& bl = vertices[static_cast<std::size_t>(six[5])];
    // The strict comparisons turn away flipped and empty quads, here and for the texture
    // coordinates below.
    const bool upright = tl.y == tr.y && bl.y == br.y && tl.x == bl.x && tr.x == br.x && tl.x < tr.x && tl.y < bl.y;
    const bool mapped = tl.u == bl.u && tr.u == br.u && tl.v == tr.v && bl.v == br.v && tl.u < tr.u && tl.v < bl.v &&
                        InUnitRange(tl.u) && InUnitRange(tr.u) && InUnitRange(tl.v) && InUnitRange(bl.v);
    const bool oneColour = SameColour(tl, tr) && SameColour(tl, br) && SameColour(tl, bl);
    const bool white = tl.r == 255 && tl.g == 255 && tl.b == 255 && tl.a == 255;
    if (!upright || !mapped || !oneColour || white) return std::nullopt;
    // The source rectangle as SDL's software renderer cuts it from the texture coordinates.
    const auto width = static_cast<float>(textureWidth);
    const auto height = static_cast<float>(textureHeight);
    TintedQuad quad;
    // Truncation follows the texel grid: on a 64-texel width, u from 0.26 to 0.51 gives 16.64 and
    // 32.64, so sourceX is 16 and sourceWidth is int(32.64 - 16) = 16.
    quad.sourceX = static_cast<int>(tl.u * width);
    quad.sourceY = static_cast<int>(tl.v * height);
    quad.sourceWidth = static_cast<int>(br.u * width - static_cast<float>(quad.sourceX));
    quad.sourceHeight = static_cast<int>(br.v * height - static_cast<float>(quad.sourceY));
    // A slice thinner than a texel can come out 0 wide and is refused. The upper bounds keep Make
    // from reading past the texture's pixels.
    if (quad.sourceWidth <= 0 || quad.sourceHeight <= 0 || quad.sourceX + quad.sourceWidth > textureWidth ||
        quad.sourceY + quad.sourceHeight > textureHeight)
        return std::nullopt;
    quad.x = tl.x;
    quad.y = tl.y;
    quad.width = br.x - tl.x;
    quad.height = br.y - tl.y;
    quad.r = tl.r, quad.g = tl.g, quad.b = tl.b, quad.a = tl.a;
    return quad;
}

std::size_t TintedCopies::KeyHash::operator()(const Key& key) const {
    std::uint64_t h = key.textureId * 0x9E3779B97F4A7C15ull;
    for (std::uint64_t part : {key.version, std::uint64_t{key.grey}, std::uint64_t(key.x), std::uint64_t(key.y),
                               std::uint64_t(key.width), std::uint64_t(key.height), std::uint64_t{key.colour}})
        h = (h ^ part) * 0x100000001B3ull + (h >> 29);
    return static_cast<std::size_t>(h);
}

SDL_Texture* TintedCopies::Get(const Texture& texture, TextureVariant variant, const TintedQuad& quad) {
    // The version is part of the key, so a rewritten texture misses its old copies, which then age
    // out unused.
    const Key key{texture.id(),
                  texture.version(),
                  variant == TextureVariant::Grey,
                  quad.sourceX,
                  quad.sourceY,
                  quad.sourceWidth,
                  quad.sourceHeight,
                  (std::uint32_t{quad.r} << 24) | (std::uint32_t{quad.g} << 16) | (std::uint32_t{quad.b} << 8) | quad.a};
    if (auto found = copies_.find(key); found != copies_.end()) {
        found->second.lastUsedFrame = frame_;
        // splice moves the node without invalidating the iterator stored in the copy, and keeps
        // the least recently used key at the back.
        recency_.splice(recency_.begin(), recency_, found->second.recency);
        return found->second.texture;
    }
    const std::size_t texels = static_cast<std::size_t>(quad.sourceWidth) * quad.sourceHeight;
    // Tested before evicting, since a rectangle over the whole budget would empty the cache and
    // still not fit. 2048 × 2048 texels fill the budget exactly.
    if (texels > kTexelBudget) return nullptr;
    while (texels_ + texels > kTexelBudget && !recency_.empty()) Drop(copies_.find(recency_.back()));
    SDL_Texture* made = Make(texture, variant, quad);
    // Failures are not remembered, so the next request tries again.
    if (!made) return nullptr;
    // Pushed first because the copy stores the iterator of its own list node, which Drop later
    // needs.
    recency_.push_front(key);
    copies_.emplace(key, Copy{made, texels, frame_, recency_.begin()});
    texels_ += texels;
    return made;
}

// The rectangle's texels times the colour, rounded down as SDL's colour modulation rounds.
SDL_Texture* TintedCopies::Make(const Texture& texture, TextureVariant variant, const TintedQuad& quad) {
    SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          quad.sourceWidth, quad.sourceHeight);
    if (!made) {
        Debug::LogError("Render: cannot make a tinted copy of \"" + texture.name() + "\": " + SDL_GetError());
        return nullptr;
    }
    const auto pixels = variant == TextureVariant::Grey ? texture.GreyPixels() : texture.pixels();
    const unsigned tint[4] = {quad.r, quad.g, quad.b, quad.a};
    // A member buffer, so its capacity is reused from one copy to the next.
    scratch_.resize(static_cast<std::size_t>(quad.sourceWidth) * quad.sourceHeight * 4);
    std::uint8_t* out = scratch_.data();
    for (int row = 0; row < quad.sourceHeight; ++row) {
        const std::uint8_t* in =
            pixels.data() + (static_cast<std::size_t>(quad.sourceY + row) * texture.width() + quad.sourceX) * 4;
        // i & 3 picks the channel, alpha included: a byte of 200 under a tint of 128 becomes 25600
        // / 255 = 100.
        for (int i = 0; i < quad.sourceWidth * 4; ++i) *out++ = static_cast<std::uint8_t>(in[i] * tint[i & 3] / 255);
    }
    SDL_UpdateTexture(made, nullptr, scratch_.data(), quad.sourceWidth * 4);
    return made;
}

// `copy` must point at an entry, not at end(). The list node goes first, because erasing the entry
// destroys the iterator to it.
void TintedCopies::Drop(std::unordered_map<Key, Copy, KeyHash>::iterator copy) {
    SDL_DestroyTexture(copy->second.texture);
    texels_ -= copy->second.texels;
    recency_.erase(copy->second.recency);
    copies_.erase(copy);
}

void TintedCopies::EndFrame() {
    ++frame_;
    // The list is ordered by last use, so the first copy still fresh ends the search. One last
    // drawn in frame 10 survives until frame_ reaches 131.
    while (!recency_.empty()) {
        auto oldest = copies_.find(recency_.back());
        if (frame_ - oldest->second.lastUsedFrame <= kIdleFrames) break;
        Drop(oldest);
    }
}

void TintedCopies::Clear() {
    for (auto& [key, copy] : copies_) SDL_DestroyTexture(copy.texture);
    copies_.clear();
    recency_.clear();
    texels_ = 0;
}

void TintedCopies::SetRenderer(SDL_Renderer* renderer) {
    // SDL textures belong to the renderer that made them, so they go before the pointer changes.
    // Call this while the old renderer still exists, as destroying it frees its textures too.
    Clear();
    renderer_ = renderer;
}

}  // namespace engine
