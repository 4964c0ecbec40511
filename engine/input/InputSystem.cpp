/*
 * Collects each frame's input into one local list before touching the state, so an event's place
 * in that list decides when it takes effect. Live systems form a chain through previous_, with the
 * newest at the head.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/SdlInputTranslator.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

InputSystem*& CurrentSystem() {
    static InputSystem* current = nullptr;
    return current;
}

}  // namespace

InputSystem::InputSystem() : previous_(CurrentSystem()) { CurrentSystem() = this; }

InputSystem::~InputSystem() {
    if (CurrentSystem() == this) CurrentSystem() = previous_;
}

InputSystem* InputSystem::Current() { return CurrentSystem(); }

void InputSystem::Inject(const InputEvent& event) { injected_.push_back(event); }

void InputSystem::PlayScript(InputScript script) { script_.emplace(std::move(script)); }

void InputSystem::OnPollEvents() {
    std::vector<InputEvent> events;
    PollSdl(events);
    events.insert(events.end(), injected_.begin(), injected_.end());
    // Emptied once copied, so an injected event takes part in one poll only.
    injected_.clear();
    if (script_) script_->TakeDue(Time::unscaledTime(), events);
    state_.BeginFrame();
    for (const InputEvent& event : events) state_.Apply(event);
}

void InputSystem::PollSdl(std::vector<InputEvent>& events) {
    // Without SDL's event subsystem only injected events and script steps arrive.
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            if (Engine::HasCurrent()) Engine::Current().Quit();
            // Polling goes on after a quit request, so input queued behind it still reaches this
            // frame.
            continue;
        }
        if (auto translated = TranslateSdlEvent(event, Screen::width(), Screen::height())) events.push_back(*translated);
    }
}

}  // namespace engine
