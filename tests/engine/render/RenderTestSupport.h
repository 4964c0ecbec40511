#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Color32.h"
#include "engine/render/DrawList.h"
#include "engine/render/OrthographicProjection.h"
#include "engine/render/FramePresenter.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Texture.h"

namespace render_test {

// An offscreen 64 × 64 output seen by a camera of size 1 at the origin: 32 pixels per unit,
// world (0, 0) at pixel (32, 32), x right and y up.
struct OffscreenScene {
    static constexpr int kSize = 64;

    OffscreenScene() : backend(engine::SdlRenderBackend::CreateOffscreen(kSize, kSize)), renderer(*backend) {
        projection.orthographicSize = 1;
        projection.outputWidth = kSize;
        projection.outputHeight = kSize;
    }

    // Submits an axis-aligned quad from (x0, y0) to (x1, y1), world units.
    void Quad(float x0, float y0, float x1, float y1, engine::Color32 color, engine::SortKey key = {},
              std::shared_ptr<const engine::Material> material = nullptr,
              std::shared_ptr<const engine::Texture> texture = nullptr) {
        const engine::Vertex corners[4] = {
            {x0, y0, color.r, color.g, color.b, color.a, 0, 0},
            {x0, y1, color.r, color.g, color.b, color.a, 0, 1},
            {x1, y1, color.r, color.g, color.b, color.a, 1, 1},
            {x1, y0, color.r, color.g, color.b, color.a, 1, 0},
        };
        renderer.drawList().SubmitQuad(
            engine::DrawSubmission{.key = key, .material = std::move(material), .texture = std::move(texture)},
            corners);
    }

    // Draws the submitted frame over a black background and reads it back.
    std::shared_ptr<engine::Texture> Render() {
        engine::RenderView view = projection.ToRenderView();
        renderer.RenderFrame({view});
        return backend->ReadPixels();
    }

    std::unique_ptr<engine::SdlRenderBackend> backend;
    engine::FramePresenter renderer;
    engine::OrthographicProjection projection;
};

// RGBA packed as 0xRRGGBBAA.
constexpr std::uint32_t Rgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return (std::uint32_t{r} << 24) | (std::uint32_t{g} << 16) | (std::uint32_t{b} << 8) | a;
}
inline std::uint8_t Red(std::uint32_t rgba) { return static_cast<std::uint8_t>(rgba >> 24); }
inline std::uint8_t Green(std::uint32_t rgba) { return static_cast<std::uint8_t>(rgba >> 16); }
inline std::uint8_t Blue(std::uint32_t rgba) { return static_cast<std::uint8_t>(rgba >> 8); }

}  // namespace render_test
