#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/DrawList.h"
#include "engine/render/Vertex.h"

namespace engine {

class Material;

// Base of every component that draws in the world: its sorting layer and order, its material,
// and its vertex streams handed to the frame's draw list. The render system calls Submit once a
// frame for each enabled renderer on an active object, in hierarchy order.
// `material()` gives this renderer a copy of its shared material on first use, so changes to it
// touch this renderer alone; `sharedMaterial()` is the one all users share.
class Renderer : public Behaviour {
public:
    [[nodiscard]] int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id) { sortingLayerID_ = id; }
    [[nodiscard]] std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    [[nodiscard]] int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // None: the default material.
    [[nodiscard]] const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    [[nodiscard]] const std::shared_ptr<Material>& material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

    // Hands this frame's streams to `list` under `key` (layer and order already filled in).
    virtual void Submit(DrawList& list, const SortKey& key) = 0;

protected:
    Renderer() = default;
    Renderer(const Renderer& other);

    // Maps local units of the object to world units (x, y), following the transform.
    struct WorldPlacement {
        float originX = 0, originY = 0;
        float xAxisX = 1, xAxisY = 0;
        float yAxisX = 0, yAxisY = 1;
        void Apply(Vertex& vertex) const {
            const float x = vertex.x;
            vertex.x = originX + xAxisX * x + yAxisX * vertex.y;
            vertex.y = originY + xAxisY * x + yAxisY * vertex.y;
        }
    };
    [[nodiscard]] const WorldPlacement& Placement();
    // Submits local streams moved into the world.
    void SubmitLocal(DrawList& list, const SortKey& key, std::shared_ptr<const Texture> texture,
                     const std::vector<Vertex>& local, const std::vector<int>& indices);

private:
    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
    std::shared_ptr<Material> sharedMaterial_;
    bool ownsMaterial_ = false;  // sharedMaterial_ is this renderer's own copy
    WorldPlacement placement_;
    std::uint64_t placementChange_ = ~0ull;  // the transform's change count placement_ was made at
    std::vector<Vertex> world_;              // scratch for SubmitLocal
};

}  // namespace engine
