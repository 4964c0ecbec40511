#include "foundation/base/AutoDestroy.h"

#include "engine/core/Objects.h"

namespace foundation {

void AutoDestroy::Start() {
    StartRoutine(DestroyAfterDelay());
}

engine::Routine AutoDestroy::DestroyAfterDelay() {
    if (ignoreTimeScale)
        co_await engine::WaitRealSeconds{delay};
    else
        co_await engine::WaitSeconds{delay};
    engine::Destroy(sceneObject());
}

}  // namespace foundation
