#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/RenderBackend.h"
#include "engine/render/TintedCopies.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// SDL2's renderer drawing with SDL_RenderGeometry. Either on a window's renderer (not owned), or
// offscreen: a software renderer on an RGBA surface of its own, which needs no display.
// Textures are uploaded on first use and again when their version changes; uploads unused for a
// while are released at Present. On a software renderer, tinted upright quads are drawn as plain
// copies of pre-tinted texels (TintedCopies) instead of SDL's slow colour-modulated copies.
class SdlRenderBackend final : public RenderBackend {
public:
    // Draws through `renderer`, which must outlive this backend.
    explicit SdlRenderBackend(SDL_Renderer* renderer);
    // A software renderer on a surface of `width` × `height`; nullptr (and an error logged) on failure.
    [[nodiscard]] static std::unique_ptr<SdlRenderBackend> CreateOffscreen(int width, int height);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    [[nodiscard]] int outputWidth() const override;
    [[nodiscard]] int outputHeight() const override;
    void Clear(const PixelRect& area, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) override;
    void Draw(const DrawBatch& batch) override;
    void Present() override;
    [[nodiscard]] std::shared_ptr<Texture> ReadPixels() override;

    [[nodiscard]] const TintedCopies& tintedCopies() const { return tinted_; }

    // Offscreen only: gives the surface a new size (its pixels are cleared).
    void ResizeOffscreen(int width, int height);

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        std::uint64_t lastUsedFrame = 0;
    };

    SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface);
    SDL_Texture* Uploaded(const Texture& texture, TextureVariant variant);
    void ReleaseUploads();
    void DrawTriangles(SDL_Texture* texture, const DrawBatch& batch, std::size_t firstIndex, std::size_t endIndex);
    // The software renderer's path: tinted quads as pre-tinted copies, the rest as triangles.
    void DrawSoftware(SDL_Texture* texture, const DrawBatch& batch);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_ = nullptr;  // owned, with renderer_, when offscreen
    std::unordered_map<std::uint64_t, Upload> uploads_;  // by texture id × 2 + variant
    std::uint64_t frame_ = 0;
    bool software_ = false;
    TintedCopies tinted_;
};

}  // namespace engine
