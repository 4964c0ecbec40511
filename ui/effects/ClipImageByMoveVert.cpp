/*
 * Shifts the six vertices of a two-triangle image; vertices 0 and 5 coincide, as do 2 and 3, so
 * each pair takes the same offset.
 */
#include "ui/effects/ClipImageByMoveVert.h"

namespace ui {
namespace {

void Move(engine::UIVertex& vertex, engine::Vector2 by) {
    vertex.position.x += by.x;
    vertex.position.y += by.y;
}

}  // namespace

void ClipImageByMoveVert::ModifySimple(engine::UIMesh& mesh) {
    Move(mesh[0], LB);
    Move(mesh[5], LB);
    Move(mesh[1], LT);
    Move(mesh[2], RT);
    Move(mesh[3], RT);
    Move(mesh[4], RB);
}

}  // namespace ui
