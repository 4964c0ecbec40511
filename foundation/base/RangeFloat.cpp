#include "foundation/base/RangeFloat.h"

#include "engine/math/Random.h"

namespace foundation {

float RangeFloat::Random() const {
    return engine::Random::Range(min, max);
}

}  // namespace foundation
