#pragma once

#include "engine/render/RenderBackend.h"

namespace engine {

// The backend of runs without any video: accepts every call, keeps only the counters.
class NullRenderBackend final : public RenderBackend {
public:
    NullRenderBackend(int width, int height) : width_(width), height_(height) {}

    [[nodiscard]] int outputWidth() const override { return width_; }
    [[nodiscard]] int outputHeight() const override { return height_; }
    void Clear(const PixelRect&, std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t) override {}
    void Draw(const DrawBatch& batch) override { CountDraw(batch); }
    void Present() override {}
    [[nodiscard]] std::shared_ptr<Texture> ReadPixels() override { return nullptr; }

    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
    }

private:
    int width_;
    int height_;
};

}  // namespace engine
