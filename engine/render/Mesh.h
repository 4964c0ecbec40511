#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Triangles in an object's own units: positions, optional texture coordinates and colours (one
// per vertex when given; white and (0, 0) otherwise) and a triangle list of vertex indices.
// Shared through std::shared_ptr; `version()` rises with every change.
class Mesh {
public:
    [[nodiscard]] const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices);
    [[nodiscard]] const std::vector<Vector2>& uv() const { return uv_; }
    void SetUV(std::vector<Vector2> uv);
    [[nodiscard]] const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> colors);
    [[nodiscard]] const std::vector<int>& triangles() const { return triangles_; }
    // Indices outside the vertex list are dropped with their triangle when drawn.
    void SetTriangles(std::vector<int> triangles);
    void Clear();

    [[nodiscard]] unsigned version() const { return version_; }

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<int> triangles_;
    unsigned version_ = 0;
};

}  // namespace engine
