#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

class Sprite;

// A sprite on a canvas: stretched over the rectangle (simple), cut in nine by the sprite's
// borders so the corners keep their size (sliced), or shown in part (filled) from an edge or
// round the centre by `fillAmount`. One sprite pixel at 100 pixels per unit is one canvas unit.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom,
    // 1 right, 2 top, 3 left.

    Image() = default;
    Image(const Image& other) = default;

    [[nodiscard]] const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    [[nodiscard]] Type type() const { return type_; }
    void SetType(Type type);
    [[nodiscard]] FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    [[nodiscard]] float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    [[nodiscard]] int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    [[nodiscard]] bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise);
    [[nodiscard]] bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve);
    [[nodiscard]] bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill);

    // The sprite's size in canvas units (100 × 100 without a sprite).
    [[nodiscard]] Vector2 NativeSize() const;
    // Sizes the rectangle to the sprite.
    void SetNativeSize();

    [[nodiscard]] std::shared_ptr<Texture> mainTexture() const override;
    [[nodiscard]] float MinSize(int axis) const override;
    [[nodiscard]] float PreferredSize(int axis) const override;
    [[nodiscard]] float FlexibleSize(int axis) const override;

protected:
    void OnPopulateMesh(UIMesh& mesh) override;

private:
    // Texture coordinates of the sprite: xMin, yMin, xMax, yMax.
    [[nodiscard]] Vector4 SpriteUv() const;
    [[nodiscard]] Rect DrawRect() const;
    void PopulateSimple(UIMesh& mesh) const;
    void PopulateSliced(UIMesh& mesh) const;
    void PopulateFilled(UIMesh& mesh) const;
    void PopulateRadial(UIMesh& mesh, const Rect& rect, const Vector4& uv) const;

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
};

}  // namespace engine
