#pragma once

#include <memory>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A whole texture (or the part `uvRect` picks, in texture coordinates with v up) stretched
// over the rectangle.
class RawImage : public Graphic {
public:
    RawImage() = default;
    RawImage(const RawImage& other) = default;

    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture);
    [[nodiscard]] Rect uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& uvRect);
    // Sizes the rectangle to the picked part of the texture, in pixels.
    void SetNativeSize();

    [[nodiscard]] std::shared_ptr<Texture> mainTexture() const override { return texture_; }

protected:
    void OnPopulateMesh(UIMesh& mesh) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
