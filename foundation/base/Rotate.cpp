#include "foundation/base/Rotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace foundation {

void Rotate::Update() {
    const float seconds = timeScale ? engine::Time::deltaTime() : engine::Time::unscaledDeltaTime();
    transform()->Rotate(eulerAngle * seconds);
}

}  // namespace foundation
