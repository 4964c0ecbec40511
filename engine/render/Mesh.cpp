/*
 * The setters move their list in without checking it against the others, then raise version_, from
 * which MeshRenderer sees that its built streams are stale; Clear counts as a change too.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    ++version_;
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    ++version_;
}

void Mesh::SetColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    ++version_;
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    triangles_ = std::move(triangles);
    ++version_;
}

void Mesh::Clear() {
    vertices_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    ++version_;
}

}  // namespace engine
