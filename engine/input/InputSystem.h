#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputState.h"

namespace engine {

// Feeds the Input facade at the start of every frame (OnPollEvents): the frame's SDL events,
// then injected events, then the due steps of a playing input script, all through the same
// InputState::Apply. A quit request of the window ends the engine's loop (Engine::Quit).
// The newest live system is the one Input reads.
//
//   engine::InputSystem input;             // SDL events when SDL's event queue is running
//   engine.AddSystem(input);
//   input.Inject(engine::InputEvent::KeyDown(engine::KeyCode::Escape));
class InputSystem final : public EngineSystem {
public:
    InputSystem();
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    void OnPollEvents() override;

    // Queues an event for the next frame's poll.
    void Inject(const InputEvent& event);
    // Starts replaying a script; its clock starts at the next poll.
    void PlayScript(InputScript script);
    [[nodiscard]] bool scriptFinished() const { return !script_ || script_->finished(); }
    [[nodiscard]] const InputState& state() const { return state_; }

    // The system Input reads, or nullptr.
    [[nodiscard]] static InputSystem* Current();

private:
    void PollSdl(std::vector<InputEvent>& events);

    InputState state_;
    std::vector<InputEvent> injected_;
    std::optional<InputScriptPlayer> script_;
    InputSystem* previous_;  // restored as current on destruction
};

}  // namespace engine
