/*
 * Draws a textured quad through a mesh and material that it creates in Start. The setters only
 * record a value and raise a flag; LateUpdate does the rebuilding, so several changes in one frame
 * cost one rebuild.
 */
#include "ui/effects/PotSprite.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

namespace ui {
namespace {

// Reuses a component already on the object, so that a second renderer or filter is not added
// beside it.
template <class T>
T* TakeOrAdd(engine::SceneObject* object) {
    if (T* found = object->GetComponent<T>()) return found;
    return object->AddComponent<T>();
}

}  // namespace

// The engine's sprite effect blends by alpha; an opaque texture draws the same through it.
const engine::Shader& PotSprite::ShaderFor() const { return engine::Shader::Default(); }

void PotSprite::Start() {
    _material = std::make_shared<engine::Material>(ShaderFor(),
                                                   _transparent ? "Unlit/Sprite/Transparent" : "Unlit/Sprite/Opaque");
    TakeOrAdd<engine::MeshRenderer>(sceneObject())->SetSharedMaterial(_material);
    mesh = std::make_shared<engine::Mesh>();
    TakeOrAdd<engine::MeshFilter>(sceneObject())->SetMesh(mesh);
    _needUpdate = true;
}

void PotSprite::SetTexture(std::shared_ptr<engine::Texture> texture) {
    // Compares the pointers, not the pictures.
    if (texture == _texture) return;
    _texture = std::move(texture);
    _needUpdate = true;
}

void PotSprite::SetSize(engine::Vector2 size) {
    if (size == _size) return;
    _size = size;
    _needUpdate = true;
}

void PotSprite::SetTransparent(bool transparent) {
    if (transparent == _transparent) return;
    _transparent = transparent;
    _needUpdate = true;
}

void PotSprite::LateUpdate() {
    // The flag stays raised while there is no mesh, so settings made before Start are not lost.
    // Start creates the material before the mesh, so a mesh here implies a material.
    if (!_needUpdate || !mesh) return;
    // A width of 200 pixels becomes 2 units, reaching from -1 to 1 around the object.
    const float w = _size.x * 0.01f;
    const float h = _size.y * 0.01f;
    mesh->SetVertices({{-w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, h / 2, 0}, {w / 2, -h / 2, 0}});
    mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetColors({Color, Color, Color, Color});
    // Both triangles run clockwise and share the diagonal from bottom-left to top-right.
    mesh->SetTriangles({0, 1, 2, 2, 3, 0});
    _material->SetShader(ShaderFor());
    _material->SetMainTexture(_texture);
    _needUpdate = false;
}

}  // namespace ui
