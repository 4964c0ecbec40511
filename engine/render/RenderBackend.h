#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/render/Vertex.h"

namespace engine {

class Texture;

enum class BlendMode { Alpha, Additive };
// Which form of a texture a batch samples: as it is, or desaturated (grey-out).
enum class TextureVariant { Normal, Grey };

// A rectangle of output pixels, top-left origin.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// One call's worth of triangles: vertices in output pixels, texture coordinates top-left based.
struct DrawBatch {
    const Texture* texture = nullptr;  // never null
    TextureVariant variant = TextureVariant::Normal;
    BlendMode blend = BlendMode::Alpha;
    std::optional<PixelRect> clip{};   // pixels outside are left alone
    std::span<const Vertex> vertices{};
    std::span<const int> indices{};
};

// Where frames go. Implementations:
// - SdlRenderBackend: SDL2's renderer with SDL_RenderGeometry, on a window or, headless, on an
//   offscreen surface through SDL's software renderer (same drawing code, same pixels).
// - NullRenderBackend: draws nothing and reads back nothing; it only counts what it was given.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    [[nodiscard]] virtual int outputWidth() const = 0;
    [[nodiscard]] virtual int outputHeight() const = 0;
    // Fills the rectangle with one colour (no blending).
    virtual void Clear(const PixelRect& area, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) = 0;
    virtual void Draw(const DrawBatch& batch) = 0;
    // Shows the frame (a window) or finishes it (offscreen); uploads of stale textures are dropped here.
    virtual void Present() = 0;
    // The current output as a texture; nullptr when the backend keeps no pixels.
    [[nodiscard]] virtual std::shared_ptr<Texture> ReadPixels() = 0;

    [[nodiscard]] std::uint64_t drawCalls() const { return drawCalls_; }
    [[nodiscard]] std::uint64_t triangles() const { return triangles_; }

protected:
    void CountDraw(const DrawBatch& batch) {
        ++drawCalls_;
        triangles_ += batch.indices.size() / 3;
    }

private:
    std::uint64_t drawCalls_ = 0;
    std::uint64_t triangles_ = 0;
};

}  // namespace engine
