/*
 * Adds shifted, recoloured copies of a graphic's vertices ahead of the originals, so that the
 * originals draw on top. Property changes and enabling or disabling only mark the graphic dirty;
 * the copies are made when ModifyMesh is given the mesh.
 */
#include "engine/ui/Shadow.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Shadow::SetEffectColor(Color color) {
    effectColor_ = color;
    Invalidate();
}

void Shadow::SetEffectDistance(Vector2 distance) {
    effectDistance_ = distance;
    Invalidate();
}

void Shadow::SetUseGraphicAlpha(bool use) {
    useGraphicAlpha_ = use;
    Invalidate();
}

void Shadow::Invalidate() {
    // Without a scene object there are no sibling components to search.
    if (!sceneObject()) return;
    if (auto* graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

void Shadow::AppendCopy(const UIMesh& source, Vector2 offset, UIMesh& out) const {
    const Color32 shade(effectColor_);
    for (UIVertex vertex : source) {
        vertex.position.x += offset.x;
        vertex.position.y += offset.y;
        // Scales one alpha by the other in 0..255: 128 * 128 / 255 gives 64, so a fading graphic
        // takes its shadow with it.
        const std::uint8_t alpha =
            useGraphicAlpha_ ? static_cast<std::uint8_t>(shade.a * vertex.color.a / 255) : shade.a;
        vertex.color = {shade.r, shade.g, shade.b, alpha};
        out.push_back(vertex);
    }
}

void Shadow::ModifyMesh(UIMesh& mesh) {
    UIMesh result;
    result.reserve(mesh.size() * 2);
    AppendCopy(mesh, effectDistance_, result);
    result.insert(result.end(), mesh.begin(), mesh.end());
    mesh.swap(result);
}

void Outline::ModifyMesh(UIMesh& mesh) {
    const Vector2 d = effectDistance();
    UIMesh result;
    // Room for four copies and the original: 4 vertices become 20.
    result.reserve(mesh.size() * 5);
    AppendCopy(mesh, {d.x, d.y}, result);
    AppendCopy(mesh, {d.x, -d.y}, result);
    AppendCopy(mesh, {-d.x, d.y}, result);
    AppendCopy(mesh, {-d.x, -d.y}, result);
    result.insert(result.end(), mesh.begin(), mesh.end());
    mesh.swap(result);
}

}  // namespace engine
