/*
 * Draws tinted quads through the offscreen backend and checks the pixels they give, the number of
 * texture copies held for them, and which quads qualify for a copy. The pixel check renders one
 * batch twice, through the backend and straight through SDL, and compares the two frames byte by
 * byte. The other checks read the backend's copy and texel counts after draws and presents, or
 * call the quad finder directly. Both drawing paths and the finder read the same vertex and index
 * layout, so the quad builder's corner order matters to every test.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/render/TintedCopies.h"

namespace {

using engine::Vertex;

// Side of the square target in pixels. The 40-quad grid further down just fits: it reaches 5 * 16
// + 16 = 96 across and 6 * 12 + 16 = 88 down.
constexpr int kSize = 96;

// A 16 × 16 picture with every kind of texel: colours, soft and clear alpha.
std::shared_ptr<engine::Texture> Picture() {
    std::vector<std::uint8_t> rgba;
    // Alpha grows along the diagonal from 0 at the top-left texel. The clamp matters from x + y =
    // 22 on, where 22 * 12 = 264 would wrap round to 8 in a byte.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            rgba.insert(rgba.end(), {std::uint8_t(x * 16 + 15), std::uint8_t(y * 16), std::uint8_t(200 - x * 5),
                                     std::uint8_t(std::min(255, (x + y) * 12))});
    return engine::Texture::FromPixels(16, 16, rgba, "picture");
}

// Quads as the frame renderer hands them to a software backend: corners on whole pixels, in the
// order (top-left, top-right, bottom-right), (top-left, bottom-right, bottom-left).
struct Quads {
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Add(float x, float y, float w, float h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a,
             float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
        const int base = static_cast<int>(vertices.size());
        vertices.push_back({x, y, r, g, b, a, u0, v0});
        vertices.push_back({x + w, y, r, g, b, a, u1, v0});
        vertices.push_back({x + w, y + h, r, g, b, a, u1, v1});
        vertices.push_back({x, y + h, r, g, b, a, u0, v1});
        // Indices count from the quad's own first vertex: the second quad has base 4 and adds 4,
        // 5, 6, 4, 6, 7.
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    }
};

// What SDL's own software renderer draws for the batch: the colour-modulated copies.
std::vector<std::uint8_t> DrawnBySdl(const engine::Texture& picture, const Quads& quads, SDL_BlendMode blend) {
    // RGBA32 means the bytes R, G, B, A in that order on either endianness, so the result can be
    // compared with the backend's frame byte by byte.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawColor(renderer, 30, 60, 90, 255);
    SDL_RenderClear(renderer);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             picture.width(), picture.height());
    SDL_UpdateTexture(texture, nullptr, picture.pixels().data(), picture.width() * 4);
    SDL_SetTextureBlendMode(texture, blend);
    // The cast holds only while Vertex keeps SDL_Vertex's layout: two position floats, four colour
    // bytes, two texture floats.
    SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(quads.vertices.data()),
                       static_cast<int>(quads.vertices.size()), quads.indices.data(),
                       static_cast<int>(quads.indices.size()));
    SDL_RenderPresent(renderer);
    std::vector<std::uint8_t> rgba(kSize * kSize * 4);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), kSize * 4);
    // The order matters: destroying the renderer also frees its textures, and the renderer draws
    // into the surface, so the surface goes last.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return rgba;
}

TEST(TintedCopies, TintedQuadsLookAsSdlsColourModulatedCopies) {
    const auto picture = Picture();
    Quads quads;
    quads.Add(0, 0, 16, 16, 255, 120, 40, 255);                 // 1:1
    quads.Add(20, 0, 40, 24, 90, 200, 255, 180);                // scaled up, translucent
    quads.Add(64, 0, 8, 8, 255, 255, 255, 255);                 // white: left to SDL
    // The texture rectangle covers texels 4 to 12 across and 4 to 16 down, so 8 × 12 texels are
    // stretched over 30 × 30 pixels.
    quads.Add(0, 30, 30, 30, 200, 10, 90, 255, 0.25f, 0.25f, 0.75f, 1);  // part of the texture
    quads.Add(40, 40, 12, 12, 255, 0, 0, 255);                  // overlaps the next
    // Covers pixels 44 to 52 of the red quad both ways. Being translucent, it would look different
    // there if the two were drawn in the other order.
    quads.Add(44, 44, 12, 12, 0, 255, 0, 128);
    for (const auto blend : {engine::BlendMode::Alpha, engine::BlendMode::Additive}) {
        // A fresh backend for each blend mode starts the copy count from zero. The clear colour
        // has to equal the one in DrawnBySdl, since soft texels let it show through.
        auto backend = engine::SdlRenderBackend::CreateOffscreen(kSize, kSize);
        ASSERT_TRUE(backend);
        backend->Clear({0, 0, kSize, kSize}, 30, 60, 90, 255);
        backend->Draw({.texture = picture.get(), .blend = blend, .vertices = quads.vertices, .indices = quads.indices});
        EXPECT_EQ(backend->tintedCopies().copyCount(), 5u) << "every tinted quad took the copy path";
        backend->Present();
        const auto frame = backend->ReadPixels();
        ASSERT_TRUE(frame);
        const auto expected =
            DrawnBySdl(*picture, quads, blend == engine::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        int worst = 0;
        for (std::size_t i = 0; i < expected.size(); ++i)
            worst = std::max(worst, std::abs(int(frame->pixels()[i]) - int(expected[i])));
        // Same texels on the same pixels; plain blending (>> 8) rounds apart from modulated blending
        // (/ 255) by two steps at most, as untinted sprites already round.
        EXPECT_LE(worst, 2) << (blend == engine::BlendMode::Additive ? "additive" : "alpha");
    }
}

TEST(TintedCopies, CopiesAreKeptWithinTheirBudgetAndDroppedWhenIdle) {
    auto backend = engine::SdlRenderBackend::CreateOffscreen(kSize, kSize);
    const auto picture = Picture();
    const int perFrame = 40;
    const std::size_t texelsPerQuad = 16 * 16;
    Quads quads;
    // Red runs from 0 to 39, so the 40 quads have 40 different tints and need a copy each: 40 *
    // 256 = 10240 texels.
    for (int i = 0; i < perFrame; ++i) quads.Add(float(i % 6) * 16, float(i / 6) * 12, 16, 16, std::uint8_t(i), 9, 9, 255);
    const engine::DrawBatch batch{.texture = picture.get(), .vertices = quads.vertices, .indices = quads.indices};
    backend->Draw(batch);
    backend->Draw(batch);
    EXPECT_EQ(backend->tintedCopies().copyCount(), std::size_t(perFrame)) << "the second frame reuses them";
    EXPECT_EQ(backend->tintedCopies().texelCount(), perFrame * texelsPerQuad);
    // Nothing is drawn in this loop, so presenting alone has to age the copies until they are
    // released.
    for (int frame = 0; frame < 130; ++frame) backend->Present();
    EXPECT_EQ(backend->tintedCopies().copyCount(), 0u) << "idle copies are released";

    // More colours than the budget holds: the least recently drawn make room.
    const std::size_t fit = engine::TintedCopies::kTexelBudget / (512 * 512);
    std::vector<std::uint8_t> big(512 * 512 * 4, 255);
    const auto large = engine::Texture::FromPixels(512, 512, big, "large");
    // Three tints more than fit. The final count equals `fit` only if a copy is charged its 512 ×
    // 512 source texels, not the 8 × 8 pixels drawn. There is no Present in the loop, so room has
    // to be made during Draw itself.
    for (std::size_t i = 0; i < fit + 3; ++i) {
        Quads one;
        one.Add(0, 0, 8, 8, std::uint8_t(i), 0, 0, 255);
        backend->Draw({.texture = large.get(), .vertices = one.vertices, .indices = one.indices});
        EXPECT_LE(backend->tintedCopies().texelCount(), engine::TintedCopies::kTexelBudget);
    }
    EXPECT_EQ(backend->tintedCopies().copyCount(), fit);
}

TEST(TintedCopies, OnlyUprightUnflippedOneColourQuadsQualify) {
    Quads quads;
    quads.Add(0, 0, 10, 10, 200, 0, 0, 255);
    quads.Add(0, 0, 10, 10, 200, 0, 0, 255, 1, 0, 0, 1);  // flipped
    quads.Add(0, 0, 10, 10, 255, 255, 255, 255);         // white
    quads.Add(0, 0, 10, 10, 200, 0, 0, 255);
    // Quad 3 owns vertices 12 to 15, so 13 is its top-right corner.
    quads.vertices[13].r = 10;  // two colours
    quads.Add(0, 0, 10, 10, 200, 0, 0, 255);
    // Top-right corner of quad 4, moved from x = 10 to 12 while the bottom-right stays at 10,
    // which slants the right edge.
    quads.vertices[17].x = 12;  // not upright
    const bool expected[] = {true, false, false, false, false};
    for (int q = 0; q < 5; ++q)
        EXPECT_EQ(engine::FindTintedQuad(quads.vertices, &quads.indices[q * 6], 16, 16).has_value(), expected[q]) << q;
    const auto quad = engine::FindTintedQuad(quads.vertices, &quads.indices[0], 16, 16);
    // The source width is in texels (the full 0 to 1 range of a 16-wide texture), the other width
    // in target pixels.
    EXPECT_EQ(quad->sourceWidth, 16);
    EXPECT_EQ(quad->width, 10);
}

}  // namespace
