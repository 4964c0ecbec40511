/*
 * Draws a sprite, or a plain rectangle without one, as a single quad, a nine-part frame or a
 * partly filled shape. The setters store a value and mark the mesh dirty; the next rebuild reaches
 * OnPopulateMesh, which picks the builder for the type. Simple and filled images start from
 * DrawRect and SpriteUv, while sliced ones use the full rectangle. The size methods give layout
 * the sprite's size on the canvas.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Divided by a sprite's pixels per unit, this gives canvas units per sprite pixel: a sprite at 100
// maps one to one, one at 200 is drawn at half size.
constexpr float kReferencePixelsPerUnit = 100;

UIVertex Corner(float x, float y, float u, float v, Color32 color) {
    return {{x, y, 0}, color, {u, v}};
}

// In `uv`, x and y belong to the lower left corner, z and w to the upper right.
void AddRectQuad(UIMesh& mesh, const Rect& r, const Vector4& uv, Color32 color) {
    AddQuad(mesh,
            {Corner(r.xMin(), r.yMin(), uv.x, uv.y, color), Corner(r.xMin(), r.yMax(), uv.x, uv.w, color),
             Corner(r.xMax(), r.yMax(), uv.z, uv.w, color), Corner(r.xMax(), r.yMin(), uv.z, uv.y, color)});
}

// Shortens one axis of a rectangle and its UV span to the filled `amount` (0..1), kept at the
// start of the axis or, `fromEnd`, at its end.
void CutToFill(float& start, float& length, float& uvStart, float& uvEnd, float amount, bool fromEnd) {
    const float filled = length * amount;
    const float uvFilled = (uvEnd - uvStart) * amount;
    // For a length of 200 from 0 and an amount of 0.25, the end case gives start 150 and UVs from
    // 0.75 to 1. Position and UVs are cut alike, so the picture is cropped and not squeezed.
    if (fromEnd) {
        start = start + length - filled;
        uvStart = uvEnd - uvFilled;
    } else {
        uvEnd = uvStart + uvFilled;
    }
    // Set last, because the new start is worked out from the full length.
    length = filled;
}

}  // namespace

// Compares pointers only, so a change inside the same sprite does not mark the mesh dirty here.
void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetVerticesDirty();
}

void Image::SetType(Type type) {
    type_ = type;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    fillMethod_ = method;
    SetVerticesDirty();
}

// Clamping comes before the comparison, so asking for 1.5 when already full causes no rebuild.
void Image::SetFillAmount(float amount) {
    amount = Mathf::Clamp01(amount);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}

// Stored unchecked, since its meaning depends on the fill method: straight fills treat 1 as the
// far end and anything else as the start, and the radial fill clamps it to 0..3.
void Image::SetFillOrigin(int origin) {
    fillOrigin_ = origin;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
    fillClockwise_ = clockwise;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    preserveAspect_ = preserve;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool fill) {
    fillCenter_ = fill;
    SetVerticesDirty();
}

std::shared_ptr<Texture> Image::mainTexture() const {
    return sprite_ ? sprite_->texture() : nullptr;
}

// A sprite of 64 by 32 pixels at 50 pixels per unit has scale 2 and measures 128 by 64.
Vector2 Image::NativeSize() const {
    if (!sprite_) return {100, 100};
    const float scale = kReferencePixelsPerUnit / sprite_->pixelsPerUnit();
    return sprite_->rect().size() * scale;
}

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!rect) return;
    const Vector2 size = NativeSize();
    // The anchors are brought together first, so that the size delta stands for the whole size and
    // not for a difference from a stretched span.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(size);
}

// Only a sliced image has a minimum: its two opposite borders, left and right or bottom and top,
// with no centre between them.
float Image::MinSize(int axis) const {
    if (type_ != Type::Sliced || !sprite_) return 0;
    const Vector4 border = sprite_->border() * (kReferencePixelsPerUnit / sprite_->pixelsPerUnit());
    return axis == 0 ? border.x + border.z : border.y + border.w;
}

// Without a sprite this is 0, not the 100 by 100 that NativeSize falls back to.
float Image::PreferredSize(int axis) const {
    if (!sprite_) return 0;
    const Vector2 size = NativeSize();
    return axis == 0 ? size.x : size.y;
}

float Image::FlexibleSize(int axis) const {
    (void)axis;
    return -1;
}

Vector4 Image::SpriteUv() const {
    return sprite_ ? sprite_->uv() : Vector4{0, 0, 1, 1};
}

// The rectangle, narrowed to the sprite's proportions round the pivot when the aspect is kept.
Rect Image::DrawRect() const {
    Rect r = LocalRect();
    // Empty rectangles leave here, which keeps the ratios below from dividing by zero.
    if (!preserveAspect_ || !sprite_ || r.width <= 0 || r.height <= 0) return r;
    const Vector2 native = NativeSize();
    if (native.x <= 0 || native.y <= 0) return r;
    const float spriteRatio = native.x / native.y;
    const float rectRatio = r.width / r.height;
    const Vector2 pivot = rectTransform() ? rectTransform()->pivot() : Vector2{0.5f, 0.5f};
    // A sprite wider in proportion than the rectangle keeps the full width: at 2:1 in 100 by 100
    // the height becomes 50, and a pivot of 0.5 moves the bottom up by 25.
    if (spriteRatio > rectRatio) {
        const float height = r.width / spriteRatio;
        r.y += (r.height - height) * pivot.y;
        r.height = height;
    } else {
        const float width = r.height * spriteRatio;
        r.x += (r.width - width) * pivot.x;
        r.width = width;
    }
    return r;
}

void Image::OnPopulateMesh(UIMesh& mesh) {
    switch (type_) {
        case Type::Simple:
            PopulateSimple(mesh);
            break;
        case Type::Sliced:
            PopulateSliced(mesh);
            break;
        case Type::Filled:
            PopulateFilled(mesh);
            break;
    }
}

void Image::PopulateSimple(UIMesh& mesh) const {
    AddRectQuad(mesh, DrawRect(), SpriteUv(), Color32(color()));
}

// Nine parts: the corners keep the sprite's border size (shrunk alike when the rectangle is too
// small for them), the edges stretch one way and the centre both ways.
void Image::PopulateSliced(UIMesh& mesh) const {
    const Vector4 border = sprite_ ? sprite_->border() : Vector4{};
    // Without borders there is nothing to slice, and the simple path also brings back the
    // preserved aspect, which the nine parts ignore.
    if (!sprite_ || border == Vector4{}) {
        PopulateSimple(mesh);
        return;
    }
    const Rect r = LocalRect();
    const float toCanvas = kReferencePixelsPerUnit / sprite_->pixelsPerUnit();
    Vector4 edge = border * toCanvas;
    // Borders of 30 and 30 in a width of 40 are scaled by 40 / 60 to 20 each, so they meet without
    // overlapping. Each axis shrinks on its own.
    const float fitX = edge.x + edge.z > r.width && edge.x + edge.z > 0 ? r.width / (edge.x + edge.z) : 1;
    const float fitY = edge.y + edge.w > r.height && edge.y + edge.w > 0 ? r.height / (edge.y + edge.w) : 1;
    edge = {edge.x * fitX, edge.y * fitY, edge.z * fitX, edge.w * fitY};
    const Vector4 uv = SpriteUv();
    const float texWidth = static_cast<float>(sprite_->texture()->width());
    const float texHeight = static_cast<float>(sprite_->texture()->height());
    const float xs[4] = {r.xMin(), r.xMin() + edge.x, r.xMax() - edge.z, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + edge.y, r.yMax() - edge.w, r.yMax()};
    // UVs use the border in texture pixels, before canvas scaling and shrinking: 16 pixels of a 64
    // wide texture span 0.25. A shrunk corner therefore still shows its whole piece of the sprite.
    const float us[4] = {uv.x, uv.x + border.x / texWidth, uv.z - border.z / texWidth, uv.z};
    const float vs[4] = {uv.y, uv.y + border.y / texHeight, uv.w - border.w / texHeight, uv.w};
    const Color32 c(color());
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (x == 1 && y == 1 && !fillCenter_) continue;
            // Drops parts with no area, such as the centre when the borders take up the whole
            // rectangle, or the side of a zero border.
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            AddRectQuad(mesh, Rect::MinMaxRect(xs[x], ys[y], xs[x + 1], ys[y + 1]),
                        {us[x], vs[y], us[x + 1], vs[y + 1]}, c);
        }
    }
}

void Image::PopulateFilled(UIMesh& mesh) const {
    // An empty fill adds no vertices at all.
    if (fillAmount_ <= 0) return;
    Rect r = DrawRect();
    Vector4 uv = SpriteUv();
    if (fillMethod_ == FillMethod::Radial360) {
        PopulateRadial(mesh, r, uv);
        return;
    }
    const bool fromEnd = fillOrigin_ == 1;
    if (fillMethod_ == FillMethod::Horizontal)
        CutToFill(r.x, r.width, uv.x, uv.z, fillAmount_, fromEnd);
    else
        CutToFill(r.y, r.height, uv.y, uv.w, fillAmount_, fromEnd);
    AddRectQuad(mesh, r, uv, Color32(color()));
}

// A fan round the centre. Angles are taken on the rectangle squashed to a square, so a quarter
// of the fill is always one quadrant.
void Image::PopulateRadial(UIMesh& mesh, const Rect& r, const Vector4& uv) const {
    // Origins 0 to 3 start at the bottom, right, top and left; angles grow counter-clockwise from
    // the right.
    const float startDegrees[4] = {-90, 0, 90, 180};
    const float start = startDegrees[std::clamp(fillOrigin_, 0, 3)];
    // A clockwise fill is a negative sweep: half full from the bottom goes from -90 to -270.
    const float sweep = 360 * fillAmount_ * (fillClockwise_ ? -1.0f : 1.0f);
    std::vector<float> angles{start};
    // The square's corners passed on the way.
    for (int k = -8; k <= 8; ++k) {
        const float corner = 45.0f + 90.0f * static_cast<float>(k);
        // Distance from the start in the direction of the fill, so one test serves both
        // directions. In that half fill, the corners -135 and -225 lie at 45 and 135 and are kept.
        // The range of k covers a full turn either way from every start.
        const float along = (corner - start) * (fillClockwise_ ? -1.0f : 1.0f);
        if (along > 0 && along < std::abs(sweep)) angles.push_back(corner);
    }
    // Corners were collected in rising order, but a clockwise fan needs them falling. The start
    // stays first, outside the sort.
    std::sort(angles.begin() + 1, angles.end(),
              [&](float a, float b) { return fillClockwise_ ? a > b : a < b; });
    angles.push_back(start + sweep);

    const Color32 c(color());
    const Vector2 center = r.center();
    // Dividing by the larger component pushes the point from the circle out to the square's edge:
    // 45 degrees becomes (1, 1), the upper right corner. That divisor cannot be zero, as sine and
    // cosine never vanish together. The same fractions place the vertex and its UV, so the sprite
    // is not distorted.
    const auto at = [&](float degrees) {
        const float radians = degrees * Mathf::Deg2Rad;
        const float cx = std::cos(radians);
        const float cy = std::sin(radians);
        const float reach = std::max(std::abs(cx), std::abs(cy));
        const float fx = (cx / reach + 1) * 0.5f;  // 0..1 across the rectangle
        const float fy = (cy / reach + 1) * 0.5f;
        return UIVertex{{r.xMin() + r.width * fx, r.yMin() + r.height * fy, 0},
                        c,
                        {Mathf::LerpUnclamped(uv.x, uv.z, fx), Mathf::LerpUnclamped(uv.y, uv.w, fy)}};
    };
    const UIVertex middle{{center.x, center.y, 0}, c, {(uv.x + uv.z) * 0.5f, (uv.y + uv.w) * 0.5f}};
    // One triangle per neighbouring pair of angles; the half fill above has four angles and so
    // three triangles. Without the corner angles, an edge would cut straight across a corner of
    // the rectangle.
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        mesh.push_back(middle);
        mesh.push_back(at(angles[i]));
        mesh.push_back(at(angles[i + 1]));
    }
}

}  // namespace engine
