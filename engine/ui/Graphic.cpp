/*
 * Builds a graphic's vertices in two cached stages. Mesh() makes the local mesh through the
 * virtual OnPopulateMesh, passes it to the mesh modifiers and raises meshVersion_. WorldMeshFor()
 * turns that mesh into world-space vertices and redoes the work only when the version, placement,
 * tint or alpha differs from the last call.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The corners must go round the outline, since the triangles are 0-1-2 and 2-3-0. Six vertices per
// quad keep the mesh a plain triangle list, which WorldMeshFor relies on when it splits runs.
void AddQuad(UIMesh& mesh, const UIVertex (&corners)[4]) {
    mesh.push_back(corners[0]);
    mesh.push_back(corners[1]);
    mesh.push_back(corners[2]);
    mesh.push_back(corners[2]);
    mesh.push_back(corners[3]);
    mesh.push_back(corners[0]);
}

Graphic::Graphic() {
    SetReceivesUpdates(false);
}

// The caches are left out on purpose: they take their initial values, so a copy starts dirty and
// builds its own mesh. The material is shared with the original.
Graphic::Graphic(const Graphic& other)
    : Behaviour(other),
      color_(other.color_),
      tint_(other.tint_),
      raycastTarget_(other.raycastTarget_),
      material_(other.material_) {
    SetReceivesUpdates(false);
}

// The colour is baked into the vertices, so a change needs a rebuild; setting the same colour
// again costs nothing.
void Graphic::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    dirty_ = true;
}

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(this);
}

// A disabled canvas does not end the search, which goes on to the parents.
Canvas* Graphic::canvas() const {
    for (const Transform* at = transform(); at; at = at->parent()) {
        Canvas* found = at->sceneObject()->GetComponent<Canvas>();
        if (found && found->isActiveAndEnabled()) return found;
    }
    return nullptr;
}

Rect Graphic::LocalRect() const {
    const RectTransform* rect = rectTransform();
    return rect ? rect->rect() : Rect{};
}

// A resize is noticed by comparing with the rectangle of the last build, so nobody has to mark the
// graphic dirty for it.
bool Graphic::IsDirty() const {
    return dirty_ || LocalRect() != builtRect_ || NeedsRebuild();
}

const UIMesh& Graphic::Mesh() {
    if (!IsDirty()) return mesh_;
    builtRect_ = LocalRect();
    mesh_.clear();
    OnPopulateMesh(mesh_);
    // Modifiers run one after another on the same mesh, each seeing the result of those before it.
    // One that is not a Behaviour has no enabled flag and is applied regardless.
    for (IMeshModifier* modifier : sceneObject()->GetComponents<IMeshModifier>()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(modifier);
        if (behaviour && !behaviour->enabled()) continue;
        modifier->ModifyMesh(mesh_);
    }
    dirty_ = false;
    ++meshVersion_;
    ++rebuildCount_;
    return mesh_;
}

void Graphic::OnPopulateMesh(UIMesh& mesh) {
    const Rect r = LocalRect();
    const Color32 c(color_);
    AddQuad(mesh, {{{r.xMin(), r.yMin(), 0}, c, {0, 0}},
                   {{r.xMin(), r.yMax(), 0}, c, {0, 1}},
                   {{r.xMax(), r.yMax(), 0}, c, {1, 1}},
                   {{r.xMax(), r.yMin(), 0}, c, {1, 0}}});
}

std::shared_ptr<Texture> Graphic::TextureAt(int slot) const {
    (void)slot;
    return mainTexture();
}

bool Graphic::Raycast(Vector3 worldPoint) const {
    const RectTransform* rect = rectTransform();
    return rect && rect->ContainsWorldPoint(worldPoint);
}

// The returned reference is to the graphic's own cache, which a later call may overwrite.
const Graphic::WorldMesh& Graphic::WorldMeshFor(float alpha) {
    // Comes before the comparison because a rebuild here raises meshVersion_.
    const UIMesh& mesh = Mesh();
    const std::uint64_t placement = transform()->changeCount();
    if (meshVersion_ == worldMeshVersion_ && placement == worldPlacement_ && tint_ == worldTint_ &&
        alpha == worldAlpha_)
        return world_;
    worldMeshVersion_ = meshVersion_;
    worldPlacement_ = placement;
    worldTint_ = tint_;
    worldAlpha_ = alpha;
    world_.vertices.resize(mesh.size());
    world_.indices.resize(mesh.size());
    world_.runs.clear();
    const Transform& t = *transform();
    const Color shade{tint_.r, tint_.g, tint_.b, tint_.a * alpha};
    // Inverted infinities let the first vertex set both bounds; an empty mesh never replaces them
    // and gets an empty rectangle below.
    Vector2 min{Mathf::Infinity, Mathf::Infinity};
    Vector2 max{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    for (size_t i = 0; i < mesh.size(); ++i) {
        const UIVertex& source = mesh[i];
        const Vector3 position = t.TransformPoint(source.position);
        const Color32 c(source.color.ToColor() * shade);
        world_.vertices[i] = {position.x, position.y, c.r, c.g, c.b, c.a, source.uv.x, source.uv.y};
        world_.indices[i] = static_cast<int>(i);
        min = Vector2::Min(min, {position.x, position.y});
        max = Vector2::Max(max, {position.x, position.y});
        // Runs break only between triangles.
        if (world_.runs.empty() || (i % 3 == 0 && world_.runs.back().texture != source.texture))
            world_.runs.push_back({source.texture, static_cast<int>(i), 0});
        // Only neighbouring triangles are joined: a quad of texture 0 followed by one of texture 1
        // gives runs {0, 0, 6} and {1, 6, 6}.
        ++world_.runs.back().count;
    }
    world_.bounds = mesh.empty() ? Rect{} : Rect::MinMaxRect(min.x, min.y, max.x, max.y);
    return world_;
}

}  // namespace engine
