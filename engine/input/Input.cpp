/*
 * Forwards each query to the state of the current InputSystem and keeps no input of its own. The
 * system is looked up anew on every call, so callers need not care whether one exists yet.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine {
namespace {

const InputState& State() {
    // Nothing is ever applied to this state, so it stands for no input.
    static const InputState idle;
    const InputSystem* system = InputSystem::Current();
    return system ? system->state() : idle;
}

}  // namespace

bool Input::GetKey(KeyCode key) { return State().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
bool Input::anyKey() { return State().anyKey(); }
bool Input::GetMouseButton(int button) { return State().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }
Vector3 Input::mousePosition() { return State().mousePosition(); }
int Input::touchCount() { return static_cast<int>(State().touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches();
    // The default touch has finger 0 and phase Began, so it looks like a real one; check
    // touchCount first.
    return index >= 0 && index < static_cast<int>(touches.size()) ? touches[static_cast<std::size_t>(index)] : Touch{};
}

float Input::GetAxis(std::string_view name) { return State().GetAxis(name); }

}  // namespace engine
