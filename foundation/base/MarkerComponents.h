#pragma once

#include "engine/core/Behaviour.h"

namespace foundation {

// Components that only mark an object for editor tooling; they do nothing at run time.
class CubeGizmos : public engine::Behaviour {};
class SphereGizmos : public engine::Behaviour {};
class SampleAnimation : public engine::Behaviour {};
class ShowGizmosIcon : public engine::Behaviour {};

}  // namespace foundation
