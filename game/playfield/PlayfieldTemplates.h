#pragma once

namespace Game {

// Registers the play scene's templates for every engine of the process (idempotent):
//   numbered bricks "Prefabs/Square", "Prefabs/Triangle0", "Prefabs/Triangle90",
//     "Prefabs/Triangle180", "Prefabs/Triangle270", "Prefabs/GravitySquare",
//     "Prefabs/GravityTriangle", "Prefabs/GravityPentagon", "Prefabs/GravityHexagon",
//     "Prefabs/GravityCircle": tag "Hitable", layer "HitTarget", a collider of the brick's outline,
//     a child "Sprite" (white, tinted by the colour ramp) and a child "Number" (the count);
//   "Prefabs/Bomb": the same tag and layer, a round collider, "Sprite" and "Number";
//   pickups "Prefabs/AddBall" (with "Number" for its "+n"), "Prefabs/AddDiamond",
//     "Prefabs/ClearRow", "Prefabs/ClearColumn", "Prefabs/XBreaker": tag "Pickable", a round
//     trigger, "Sprite";
//   "Prefabs/Warning": the blinking danger band; "Prefabs/DropBall": the falling marker of a
//     collected add-ball pickup (tag "DropBall", trigger, kinematic body, falling move).
// Every cell template is one slot wide before the playfield scales it to its grid step.
void RegisterPlayfieldTemplates();

}  // namespace Game
