#pragma once

namespace Game {

// The physics layers of the play scene.
//   HitTarget:      walls and bricks; the aim casts stop at them.
//   BottomLimit:    the floor; the loss and danger rays look for it.
//   TopLimit:       the Gravity top limit, looked for by the same rays upwards.
//   GravityRayWall: the surfaces the Gravity aim stops at.
// The two limits and the Gravity ray walls are for queries only: they collide with nothing.
struct PlayfieldLayers {
    static constexpr int HitTarget = 8;
    static constexpr int BottomLimit = 9;
    static constexpr int TopLimit = 10;
    static constexpr int GravityRayWall = 11;

    // Names the layers in the project's layer table and keeps the query-only layers out of every
    // collision of the running engine's physics world. Called by the play scene when it is built.
    static void Apply();
};

}  // namespace Game
