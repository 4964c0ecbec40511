#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// One corner of a UI triangle, in the graphic's local space (canvas units, pivot at the origin).
struct UIVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv;
    std::uint8_t texture = 0;  // which of the graphic's textures (a text's glyph pages), usually 0
};

// A graphic's mesh: a triangle list, three vertices per triangle. A simple quad is six vertices:
// bottom-left, top-left, top-right, top-right, bottom-right, bottom-left.
using UIMesh = std::vector<UIVertex>;

// A component beside a graphic that rewrites its mesh whenever the graphic is rebuilt (outline,
// shadow, corner effects). Modifiers run in component order, after the graphic built its mesh.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(UIMesh& mesh) = 0;
};

// Appends the two triangles of a quad given bottom-left, top-left, top-right, bottom-right.
void AddQuad(UIMesh& mesh, const UIVertex (&corners)[4]);

}  // namespace engine
