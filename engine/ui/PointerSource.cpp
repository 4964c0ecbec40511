/*
 * Builds a sample from the Input facade's current state, dropping the position's z; nothing is
 * remembered between calls.
 */
#include "engine/ui/PointerSource.h"

#include "engine/input/Input.h"

namespace engine {

PointerSample InputPointerSource::SamplePointer() {
    const Vector3 position = Input::mousePosition();
    return {.position = {position.x, position.y},
            .pressed = Input::GetMouseButtonDown(0),
            .released = Input::GetMouseButtonUp(0),
            .held = Input::GetMouseButton(0),
            .scrollDelta = {}};
}

}  // namespace engine
