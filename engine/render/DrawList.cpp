/*
 * Collects a frame's drawables into shared vertex and index arrays, plus a list of items that
 * record their ranges in them. Sorting reorders the items alone, so the ranges stay valid. The
 * spans handed out for an item point into the shared arrays, so a later submission or a clear can
 * invalidate them.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::Submit(const DrawSubmission& submission) {
    if (submission.indices.empty() || submission.vertices.empty()) return;
    // The array sizes are read before the appends below, so they mark where this item's data
    // starts.
    Item item{.key = submission.key,
              .objectLayer = submission.objectLayer,
              .material = submission.material,
              .texture = submission.texture,
              .firstVertex = static_cast<std::uint32_t>(vertices_.size()),
              .vertexCount = static_cast<std::uint32_t>(submission.vertices.size()),
              .firstIndex = static_cast<std::uint32_t>(indices_.size()),
              .indexCount = static_cast<std::uint32_t>(submission.indices.size())};
    vertices_.insert(vertices_.end(), submission.vertices.begin(), submission.vertices.end());
    // At least 0, because empty streams returned above. With 4 vertices, index 7 becomes 3 and -2
    // becomes 0, so FrameRenderer can index an item's vertices without checking.
    const int last = static_cast<int>(submission.vertices.size()) - 1;
    for (int index : submission.indices) indices_.push_back(std::clamp(index, 0, last));
    items_.push_back(std::move(item));
}

void DrawList::SubmitQuad(const DrawSubmission& header, const Vertex (&corners)[4]) {
    // FrameRenderer::Append recognises this order (third index repeated, first index last) as one
    // quad.
    static constexpr int kQuad[6] = {0, 1, 2, 2, 3, 0};
    DrawSubmission quad = header;
    quad.vertices = corners;
    quad.indices = kQuad;
    Submit(quad);
}

void DrawList::Sort() {
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
}

void DrawList::Clear() {
    items_.clear();
    vertices_.clear();
    indices_.clear();
}

std::span<const Vertex> DrawList::VerticesOf(const Item& item) const {
    return std::span<const Vertex>(vertices_).subspan(item.firstVertex, item.vertexCount);
}

std::span<const int> DrawList::IndicesOf(const Item& item) const {
    return std::span<const int>(indices_).subspan(item.firstIndex, item.indexCount);
}

}  // namespace engine
