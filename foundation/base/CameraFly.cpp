#include "foundation/base/CameraFly.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace foundation {

using engine::Input;

void CameraFly::Update() {
    const float step =
        (Input::GetKey(engine::KeyCode::LeftShift) ? boostSpeed : speed) * engine::Time::deltaTime();
    engine::Transform* t = transform();
    t->Translate(
        t->TransformDirection({step * Input::GetAxis("Horizontal"), 0, step * Input::GetAxis("Vertical")}));
}

}  // namespace foundation
