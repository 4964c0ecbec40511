#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

// Holds the mesh that a MeshRenderer on the same object draws.
class MeshFilter final : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other) : Component(other), mesh_(other.mesh_) {}

    [[nodiscard]] const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

private:
    std::shared_ptr<Mesh> mesh_;
};

// Draws its object's MeshFilter mesh with its material (the texture is the material's
// "_MainTex"). Without a filter or a mesh it draws nothing.
//
//   object->AddComponent<engine::MeshFilter>()->SetMesh(mesh);
//   object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Unlit/UVScroll"));
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) : Renderer(other) {}

    void Submit(DrawList& list, const SortKey& key) override;

private:
    void Rebuild(const Mesh& mesh);

    const Mesh* builtFrom_ = nullptr;  // the mesh and version the streams were made from
    unsigned builtVersion_ = 0;
    std::vector<Vertex> local_;
    std::vector<int> indices_;
};

}  // namespace engine
