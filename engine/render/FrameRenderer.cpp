/*
 * Walks the sorted items once per view, turns each into pixel-space vertices and merges neighbours
 * into batches for the backend. StyleOf works out the state an item needs, Append bakes the item
 * into the open batch, and Flush sends that batch when the state changes or the view ends. The
 * batch arrays and batchStyle_ carry over between these steps, so a flush has to come before the
 * style is replaced. Items are never reordered, which keeps the drawing order of the list.
 */
#include "engine/render/FrameRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/RectangleOrder.h"
#include "engine/render/Texture.h"
#include "engine/render/UvWrap.h"

namespace engine {
namespace {

// Rectangles that do not meet give a zero size, not an empty optional: x spans 0–100 and 150–200
// give x0 = 150, x1 = 100 and width 0. Draw skips items with such a clip.
std::optional<PixelRect> Intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width);
    const int y1 = std::min(a.y + a.height, b.y + b.height);
    return PixelRect{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

// Whether the four corners, in order, turn the same way at every corner.
bool IsConvex(const Vertex (&corners)[4]) {
    // The sign of each cross product tells which way the outline turns. Corners on a straight line
    // give 0 and count for neither side, so flat shapes pass as well.
    int positive = 0, negative = 0;
    for (int i = 0; i < 4; ++i) {
        const Vertex& a = corners[i];
        const Vertex& b = corners[(i + 1) % 4];
        const Vertex& c = corners[(i + 2) % 4];
        const float turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        positive += turn > 0 ? 1 : 0;
        negative += turn < 0 ? 1 : 0;
    }
    return positive == 0 || negative == 0;
}

// Clamping matters because tints may exceed 1: 200 * 1.5 = 300 becomes 255 instead of wrapping
// round to 44.
std::uint8_t Scale8(std::uint8_t value, float factor) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(std::lround(value * factor)), 0, 255));
}

}  // namespace

void FrameRenderer::Draw(const DrawList& list, std::span<const RenderView> views, RenderBackend& backend) {
    // What no camera covers (the bars round a letterboxed camera) is black.
    backend.Clear({0, 0, backend.outputWidth(), backend.outputHeight()}, 0, 0, 0, 255);
    for (const RenderView& view : views) {
        if (view.clear) {
            backend.Clear(view.viewport, view.clearColor[0], view.clearColor[1], view.clearColor[2],
                          view.clearColor[3]);
        }
        for (const DrawList::Item& item : list.items()) {
            // The range is tested first because shifting a 32-bit value by 32 or more, or by a
            // negative count, is undefined. Layer 5 tests bit value 32 of the mask.
            if (item.objectLayer < 0 || item.objectLayer > 31 || !(view.cullingMask & (1u << item.objectLayer))) {
                continue;
            }
            const Style style = StyleOf(item, view);
            if (style.clip && (style.clip->width <= 0 || style.clip->height <= 0)) continue;
            // Flush reads batchStyle_, so it must run before the assignment below. SameBatch
            // leaves out tint and UV values because Append writes them into the vertices, so items
            // that differ just in those still share a batch.
            if (!batchIndices_.empty() && !SameBatch(style, batchStyle_)) Flush(backend);
            batchStyle_ = style;
            Append(list, item, style, view);
        }
        // Closes the batch before the next view, whose clear would otherwise come ahead of these
        // items.
        Flush(backend);
    }
}

// Resolves material, texture and effect into the state for one item in one view. The clip starts
// as the viewport, and the Clip effect can only narrow it.
FrameRenderer::Style FrameRenderer::StyleOf(const DrawList::Item& item, const RenderView& view) {
    const Material& material = item.material ? *item.material : *Material::Default();
    Style style;
    const Texture* texture = item.texture ? item.texture.get() : material.mainTexture().get();
    style.texture = texture ? texture : Texture::White().get();
    const Color tint = material.color();
    style.tint[0] = tint.r;
    style.tint[1] = tint.g;
    style.tint[2] = tint.b;
    style.tint[3] = tint.a;
    style.clip = view.viewport;
    switch (material.shader().effect()) {
        case MaterialEffect::Default: break;
        case MaterialEffect::GreyOut: style.variant = TextureVariant::Grey; break;
        case MaterialEffect::Additive: style.blend = BlendMode::Additive; break;
        case MaterialEffect::UVScroll: {
            style.scrollUv = true;
            const Vector2 scale = material.GetTextureScale(Material::kMainTex);
            const Vector2 offset = material.GetTextureOffset(Material::kMainTex);
            style.uvScale[0] = scale.x;
            style.uvScale[1] = scale.y;
            style.uvOffset[0] = offset.x;
            style.uvOffset[1] = offset.y;
            break;
        }
        case MaterialEffect::Clip: {
            const Vector4 rect = material.GetVector(Material::kClipRect);
            // The vector holds two opposite corners in world units, (x, y) and (z, w). A negative
            // scale swaps their order on screen, hence the min and max: with scaleY -10 and
            // offsetY 300, y = 5 and w = 15 map to 250 and 150, giving top 150 and height 100.
            const float xa = rect.x * view.scaleX + view.offsetX;
            const float xb = rect.z * view.scaleX + view.offsetX;
            const float ya = rect.y * view.scaleY + view.offsetY;
            const float yb = rect.w * view.scaleY + view.offsetY;
            const int left = static_cast<int>(std::lround(std::min(xa, xb)));
            const int top = static_cast<int>(std::lround(std::min(ya, yb)));
            const int right = static_cast<int>(std::lround(std::max(xa, xb)));
            const int bottom = static_cast<int>(std::lround(std::max(ya, yb)));
            // Sizes come from the rounded edges, so two clip rectangles sharing an edge meet on
            // the same pixel.
            style.clip = Intersect(view.viewport, PixelRect{left, top, right - left, bottom - top});
            break;
        }
    }
    return style;
}

void FrameRenderer::Append(const DrawList& list, const DrawList::Item& item, const Style& style,
                           const RenderView& view) {
    const auto source = list.VerticesOf(item);
    const auto indices = list.IndicesOf(item);
    const bool grey = style.variant == TextureVariant::Grey;
    // Reused between items to save allocations; its old contents are fully overwritten below.
    scratch_.resize(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        const Vertex& in = source[i];
        Vertex& out = scratch_[i];
        out.x = in.x * view.scaleX + view.offsetX;
        out.y = in.y * view.scaleY + view.offsetY;
        out.r = Scale8(in.r, style.tint[0]);
        out.g = Scale8(in.g, style.tint[1]);
        out.b = Scale8(in.b, style.tint[2]);
        out.a = Scale8(in.a, style.tint[3]);
        if (grey) {
            // The weights add up to 256, so the shift keeps white at 255; pure red gives 77 * 255
            // >> 8 = 76. It runs after tinting, so the tint's own colour turns grey too.
            const auto luma = static_cast<std::uint8_t>((77 * out.r + 150 * out.g + 29 * out.b) >> 8);
            out.r = out.g = out.b = luma;
        }
        // Results may leave the 0–1 range, for example 0.5 * 2 + 0.25 = 1.25, which is why
        // scrolled items go through AppendUvWrapped below.
        out.u = style.scrollUv ? in.u * style.uvScale[0] + style.uvOffset[0] : in.u;
        out.v = style.scrollUv ? in.v * style.uvScale[1] + style.uvOffset[1] : in.v;
    }
    // Marks where this item's output starts. The flip of v further down must touch new vertices
    // alone, since flipping an earlier item's again would undo it.
    const std::size_t firstVertex = batchVertices_.size();
    const std::size_t firstIndex = batchIndices_.size();
    if (style.scrollUv) {
        // Quads given as (a, b, c), (c, d, a) are cut whole, so their pieces stay rectangles.
        std::size_t i = 0;
        while (i + 2 < indices.size()) {
            const auto at = [&](std::size_t k) { return scratch_[static_cast<std::size_t>(indices[k])]; };
            // Matches six indices such as 0, 1, 2, 2, 3, 0: the fourth equals the third and the
            // last equals the first, which leaves the fifth as the fourth corner. Otherwise that
            // slot is a filler, and the triangle branch passes just the first three.
            const bool quadOrder = i + 5 < indices.size() && indices[i + 3] == indices[i + 2] && indices[i + 5] == indices[i];
            const Vertex corners[4] = {at(i), at(i + 1), at(i + 2), quadOrder ? at(i + 4) : at(i)};
            // A quad that is not convex is cut as separate triangles, three indices at a time.
            if (quadOrder && IsConvex(corners)) {
                AppendUvWrapped(corners, batchVertices_, batchIndices_);
                i += 6;
            } else {
                AppendUvWrapped(std::span(corners, 3), batchVertices_, batchIndices_);
                i += 3;
            }
        }
    } else {
        // Item indices count from the item's own first vertex; with 40 vertices already in the
        // batch, index 2 becomes 42.
        const int base = static_cast<int>(batchVertices_.size());
        batchVertices_.insert(batchVertices_.end(), scratch_.begin(), scratch_.end());
        for (int index : indices) batchIndices_.push_back(base + index);
    }
    // Texture rows run top-down in the backend.
    for (std::size_t i = firstVertex; i < batchVertices_.size(); ++i) batchVertices_[i].v = 1.0f - batchVertices_[i].v;
    // Covers this item's indices alone, as earlier items had theirs handled in their own Append.
    OrderRectanglesForSoftwarePath(batchVertices_, std::span<int>(batchIndices_).subspan(firstIndex));
}

void FrameRenderer::Flush(RenderBackend& backend) {
    if (!batchIndices_.empty()) {
        backend.Draw(DrawBatch{.texture = batchStyle_.texture,
                               .variant = batchStyle_.variant,
                               .blend = batchStyle_.blend,
                               .clip = batchStyle_.clip,
                               .vertices = batchVertices_,
                               .indices = batchIndices_});
    }
    // Clearing keeps the capacity, so later batches rarely need to allocate.
    batchVertices_.clear();
    batchIndices_.clear();
}

}  // namespace engine
