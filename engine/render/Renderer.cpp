/*
 * Prepares what a renderer hands to the draw list: its material, shared or its own copy, and its
 * vertices moved from local to world units. The world placement is cached against the transform's
 * change count, so an object that stands still costs no transform work when it submits again.
 */
#include "engine/render/Renderer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayer.h"

namespace engine {

// An own material is copied again, so the two renderers never tint each other; a shared one stays
// shared. The cached placement is not taken over and is worked out for the new object's transform.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      sortingLayerID_(other.sortingLayerID_),
      sortingOrder_(other.sortingOrder_),
      sharedMaterial_(other.ownsMaterial_ && other.sharedMaterial_ ? std::make_shared<Material>(*other.sharedMaterial_)
                                                                   : other.sharedMaterial_),
      ownsMaterial_(other.ownsMaterial_) {}

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID_); }

void Renderer::SetSortingLayerName(std::string_view name) { sortingLayerID_ = SortingLayer::NameToID(name); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    sharedMaterial_ = std::move(material);
    // The given material counts as shared, so the next material() call copies it first.
    ownsMaterial_ = false;
}

const std::shared_ptr<Material>& Renderer::material() {
    if (!ownsMaterial_) {
        sharedMaterial_ = std::make_shared<Material>(sharedMaterial_ ? *sharedMaterial_ : *Material::Default());
        ownsMaterial_ = true;
    }
    return sharedMaterial_;
}

const Renderer::WorldPlacement& Renderer::Placement() {
    const Transform* t = transform();
    // Without a transform the last placement stands, at first the identity.
    if (!t || t->changeCount() == placementChange_) return placement_;
    const Vector3 origin = t->TransformPoint({0, 0, 0});
    const Vector3 xAxis = t->TransformPoint({1, 0, 0}) - origin;
    const Vector3 yAxis = t->TransformPoint({0, 1, 0}) - origin;
    // The axes are differences from the origin, so they hold rotation and scale without the
    // position. At (3, 4) with scale 2, local (1, 1) lands on (3 + 2, 4 + 2) = (5, 6).
    placement_ = WorldPlacement{origin.x, origin.y, xAxis.x, xAxis.y, yAxis.x, yAxis.y};
    placementChange_ = t->changeCount();
    return placement_;
}

void Renderer::SubmitLocal(DrawList& list, const SortKey& key, std::shared_ptr<const Texture> texture,
                           const std::vector<Vertex>& local, const std::vector<int>& indices) {
    const WorldPlacement& placement = Placement();
    world_.assign(local.begin(), local.end());
    for (Vertex& vertex : world_) placement.Apply(vertex);
    list.Submit(DrawSubmission{.key = key,
                               .objectLayer = sceneObject() ? sceneObject()->layer() : 0,
                               .material = sharedMaterial_,
                               .texture = std::move(texture),
                               .vertices = world_,
                               .indices = indices});
}

}  // namespace engine
