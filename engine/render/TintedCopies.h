#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// An upright, unflipped rectangle of one colour other than white, as two triangles
// (top-left, top-right, bottom-right), (top-left, bottom-right, bottom-left).
struct TintedQuad {
    int sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;  // texels, the way SDL cuts them
    float x = 0, y = 0, width = 0, height = 0;                         // output pixels
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

// The tinted quad six indices draw, or none. SDL's software renderer draws such a quad as a
// colour-modulated copy, its slowest copy; a copy of the texels already tinted draws several
// times faster with the same result.
[[nodiscard]] std::optional<TintedQuad> FindTintedQuad(std::span<const Vertex> vertices, const int* six,
                                                       int textureWidth, int textureHeight);

// Pre-tinted copies of texture rectangles, kept by (texture, version, variant, rectangle, colour)
// up to a budget of texels; the least recently drawn go first.
class TintedCopies {
public:
    explicit TintedCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TintedCopies() { Clear(); }
    TintedCopies(const TintedCopies&) = delete;
    TintedCopies& operator=(const TintedCopies&) = delete;

    // The copy of the quad's rectangle of `texture` in its colour; nullptr when it cannot be made.
    [[nodiscard]] SDL_Texture* Get(const Texture& texture, TextureVariant variant, const TintedQuad& quad);
    // Drops copies not drawn for a while (called once a frame).
    void EndFrame();
    void Clear();
    // Points at another renderer (its copies are dropped).
    void SetRenderer(SDL_Renderer* renderer);

    [[nodiscard]] std::size_t copyCount() const { return copies_.size(); }
    [[nodiscard]] std::size_t texelCount() const { return texels_; }

    static constexpr std::size_t kTexelBudget = std::size_t{4} << 20;  // 16 MB of RGBA

private:
    struct Key {
        std::uint64_t textureId;
        std::uint64_t version;
        bool grey;
        int x, y, width, height;
        std::uint32_t colour;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Copy {
        SDL_Texture* texture = nullptr;
        std::size_t texels = 0;
        std::uint64_t lastUsedFrame = 0;
        std::list<Key>::iterator recency;
    };

    SDL_Texture* Make(const Texture& texture, TextureVariant variant, const TintedQuad& quad);
    void Drop(std::unordered_map<Key, Copy, KeyHash>::iterator copy);

    SDL_Renderer* renderer_;
    std::unordered_map<Key, Copy, KeyHash> copies_;
    std::list<Key> recency_;  // most recently drawn first
    std::size_t texels_ = 0;
    std::uint64_t frame_ = 0;
    std::vector<std::uint8_t> scratch_;
};

}  // namespace engine
