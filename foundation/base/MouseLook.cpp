#include "foundation/base/MouseLook.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

namespace foundation {

using engine::Input;

void MouseLook::Update() {
    engine::Transform* t = transform();
    if (axes == RotationAxes::MouseX) {
        t->Rotate({0, Input::GetAxis("Mouse X") * sensitivityX, 0});
        return;
    }
    float yaw = t->localEulerAngles().y;
    if (axes == RotationAxes::MouseXAndY) yaw += Input::GetAxis("Mouse X") * sensitivityX;
    rotationY =
        engine::Mathf::Clamp(rotationY + Input::GetAxis("Mouse Y") * sensitivityY, minimumY, maximumY);
    t->SetLocalEulerAngles({-rotationY, yaw, 0});
}

}  // namespace foundation
