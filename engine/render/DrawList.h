#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Vertex.h"

namespace engine {

class Material;
class Texture;

// Drawing order: sorting layer (its value), then order in layer, then hierarchy position
// (depth-first index of the drawable's object; later draws over earlier).
struct SortKey {
    int layerValue = 0;
    int order = 0;
    std::uint32_t hierarchy = 0;
    friend auto operator<=>(const SortKey&, const SortKey&) = default;
};

// What a drawable hands in for one frame. The streams are copied; positions are world units and
// texture coordinates have v = 0 at the bottom row of the texture.
struct DrawSubmission {
    SortKey key{};
    int objectLayer = 0;                        // 0–31, tested against a camera's culling mask
    std::shared_ptr<const Material> material{};  // none: the default material
    std::shared_ptr<const Texture> texture{};    // none: the material's "_MainTex", else plain white
    std::span<const Vertex> vertices{};
    std::span<const int> indices{};             // triangles, into `vertices`
};

// One frame's drawables, in one list sorted by SortKey. Vertex data lives in two shared arrays;
// items refer to ranges of them, so a frame of many sprites costs few allocations.
class DrawList {
public:
    struct Item {
        SortKey key;
        int objectLayer = 0;
        std::shared_ptr<const Material> material;
        std::shared_ptr<const Texture> texture;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void Submit(const DrawSubmission& submission);
    // Appends a textured quad (corners bottom-left, top-left, top-right, bottom-right).
    void SubmitQuad(const DrawSubmission& header, const Vertex (&corners)[4]);
    // Orders the items by key; equal keys keep their submission order.
    void Sort();
    void Clear();

    [[nodiscard]] const std::vector<Item>& items() const { return items_; }
    [[nodiscard]] std::span<const Vertex> VerticesOf(const Item& item) const;
    [[nodiscard]] std::span<const int> IndicesOf(const Item& item) const;
    [[nodiscard]] bool empty() const { return items_.empty(); }

private:
    std::vector<Item> items_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;  // relative to the item's first vertex
};

}  // namespace engine
