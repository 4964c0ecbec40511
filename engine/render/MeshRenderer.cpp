/*
 * Turns the mesh of the object's MeshFilter into one interleaved vertex stream and a checked index
 * list, then hands both to SubmitLocal. The streams are kept between calls, and Submit rebuilds
 * them only when the mesh pointer or its version differs from the last build.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Color32.h"
#include "engine/render/Mesh.h"

namespace engine {

void MeshRenderer::Rebuild(const Mesh& mesh) {
    const auto& positions = mesh.vertices();
    const auto& uv = mesh.uv();
    const auto& colors = mesh.colors();
    local_.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Color32 color = i < colors.size() ? Color32(colors[i]) : Color32(255, 255, 255, 255);
        const Vector2 texture = i < uv.size() ? uv[i] : Vector2{0, 0};
        local_[i] = Vertex{positions[i].x, positions[i].y, color.r, color.g, color.b, color.a, texture.x, texture.y};
    }
    indices_.clear();
    const auto& triangles = mesh.triangles();
    const int count = static_cast<int>(positions.size());
    // Steps by whole triangles, so one or two trailing indices are ignored: 7 indices give 2
    // triangles. The range check below keeps vertex lookups inside local_.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        indices_.insert(indices_.end(), {a, b, c});
    }
    builtFrom_ = &mesh;
    builtVersion_ = mesh.version();
}

void MeshRenderer::Submit(DrawList& list, const SortKey& key) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->mesh().get() : nullptr;
    if (!mesh) return;
    if (mesh != builtFrom_ || mesh->version() != builtVersion_) Rebuild(*mesh);
    if (indices_.empty()) return;
    SubmitLocal(list, key, nullptr, local_, indices_);
}

}  // namespace engine
