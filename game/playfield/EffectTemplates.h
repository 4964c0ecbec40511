#pragma once

namespace Game {

// Registers the six pooled effects for every engine of the process (idempotent):
//   "Prefabs/Effect/RowEffect", "Prefabs/Effect/ColumnEffect", "Prefabs/Effect/XEffect": a beam
//     flashing along the cleared row, column or both diagonals, with sparks, and the clear sound;
//   "Prefabs/Effect/HammerEffect": a flash and shards, with the break sound;
//   "Prefabs/Effect/BombEffect": a large orange blast with fast embers, with the bomb sound;
//   "Prefabs/Effect/CellExplosion": shards of a breaking brick, with the break sound.
// Each returns itself to the effect pool after its time (AutoDespawn).
void RegisterEffectTemplates();

}  // namespace Game
