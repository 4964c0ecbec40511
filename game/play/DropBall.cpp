/*
 * On meeting the floor, switches the marker's Move off so it stops falling, then sets its height
 * from the floor's y: a floor at -4 leaves it at -3.8, with x unchanged.
 */
#include "game/play/DropBall.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "foundation/base/Move.h"
#include "game/core/Constants.h"

namespace Game {

void DropBall::OnTriggerEnter2D(engine::Collider2D& other) {
    static const std::string floorTag(Constants::FLOOR_TAG);
    if (!other.CompareTag(floorTag)) return;
    if (auto* move = GetComponent<foundation::Move>()) move->SetEnabled(false);
    const engine::Vector3 here = transform()->position();
    transform()->SetPosition({here.x, other.transform()->position().y + kRestHeight, 0});
}

}  // namespace Game
