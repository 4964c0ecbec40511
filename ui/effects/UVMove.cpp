/*
 * Adds to a private offset each frame and writes it to the material. Components that share a
 * material and property overwrite each other's offset, and the last update wins.
 */
#include "ui/effects/UVMove.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace ui {

void UVMove::Start() {
    if (!Renderer) Renderer = GetComponent<engine::Renderer>();
}

void UVMove::Update() {
    if (!Renderer) return;
    const std::shared_ptr<engine::Material>& material =
        SharedMaterial ? Renderer->sharedMaterial() : Renderer->material();
    if (!material) return;
    _offset += Speed * engine::Time::deltaTime();
    material->SetTextureOffset(PropertyName, _offset);
}

}  // namespace ui
