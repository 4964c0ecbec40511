#pragma once

#include "engine/core/Behaviour.h"

namespace foundation {

// Marks a subtree whose meshes may be combined. The renderer already batches neighbouring draws
// that share texture and effect, so there is nothing to combine ahead of time.
class StaticBatchThis : public engine::Behaviour {};

}  // namespace foundation
