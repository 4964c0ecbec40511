/*
 * Replaces the rectangle's two triangles with four that form a hexagon, placing positions and
 * texture coordinates by the same fractions so the picture is cut, not squeezed.
 */
#include "ui/effects/SoulStoneClipEffect.h"

namespace ui {

void SoulStoneClipEffect::ModifySimple(engine::UIMesh& mesh) {
    const engine::UIVertex bottomLeft = mesh[0];
    const engine::UIVertex topRight = mesh[2];
    const engine::Vector3 origin = bottomLeft.position;
    const engine::Vector3 size = topRight.position - origin;
    // A point at fractions (fx, fy) of the rectangle, its texture coordinates by the same fractions.
    auto at = [&](float fx, float fy) {
        // Copying the corner gives every new vertex its remaining attributes too.
        engine::UIVertex v = bottomLeft;
        v.position = {origin.x + fx * size.x, origin.y + fy * size.y, origin.z};
        v.uv = {bottomLeft.uv.x + fx * (topRight.uv.x - bottomLeft.uv.x),
                bottomLeft.uv.y + fy * (topRight.uv.y - bottomLeft.uv.y)};
        return v;
    };
    // Two quads share the edge from (0.75, 1) to (0.25, 0). For a 100 by 80 image the lower cut
    // runs from (0, 20) to (25, 0).
    const engine::UIVertex v[8] = {at(0, 0.25f), at(0, 1), at(0.75f, 1), at(0.25f, 0),
                                   at(0.75f, 1), at(1, 0.75f), at(1, 0), at(0.25f, 0)};
    mesh = {v[0], v[1], v[2], v[2], v[3], v[0], v[4], v[5], v[6], v[6], v[7], v[4]};
}

}  // namespace ui
