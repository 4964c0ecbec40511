/*
 * Names the play scene's layers and switches off collisions between the two query-only layers and
 * the whole layer table, themselves included, so physics casts can find their boxes but no ball
 * bounces off them.
 */
#include "game/playfield/PlayfieldLayers.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

namespace Game {

void PlayfieldLayers::Apply() {
    engine::LayerMask::SetLayerName(HitTarget, "HitTarget");
    engine::LayerMask::SetLayerName(BottomLimit, "BottomLimit");
    engine::LayerMask::SetLayerName(TopLimit, "TopLimit");
    engine::LayerMask::SetLayerName(GravityRayWall, "GravityRayWall");
    for (int layer = 0; layer < engine::LayerMask::kLayerCount; ++layer) {
        engine::Physics2D::IgnoreLayerCollision(TopLimit, layer, true);
        engine::Physics2D::IgnoreLayerCollision(GravityRayWall, layer, true);
    }
}

}  // namespace Game
