/*
 * Lets a subclass rewrite only meshes of exactly six vertices. Enabling and disabling both mark
 * the graphic, so the effect appears or vanishes with the rebuild.
 */
#include "ui/effects/SimpleImageEffect.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace ui {

void SimpleImageEffect::ModifyMesh(engine::UIMesh& mesh) {
    if (mesh.size() != 6) {
        engine::Debug::LogError("这个组件只能用在simple的image上");
        return;
    }
    ModifySimple(mesh);
}

void SimpleImageEffect::MarkGraphicDirty() {
    if (auto* graphic = GetComponent<engine::Graphic>()) graphic->SetVerticesDirty();
}

}  // namespace ui
