#include "engine/ui/TextInput.h"

#include <SDL.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

struct Queued {
    std::string text;
    bool composition;
};

struct State {
    std::mutex mutex;
    std::vector<Queued> queue;
    bool active = false;
};

State& Shared() {
    static State state;
    return state;
}

int Watch(void* userData, SDL_Event* event) {
    auto& state = *static_cast<State*>(userData);
    if (event->type != SDL_TEXTINPUT && event->type != SDL_TEXTEDITING) return 0;
    std::lock_guard lock(state.mutex);
    if (!state.active) return 0;
    if (event->type == SDL_TEXTINPUT)
        state.queue.push_back({event->text.text, false});
    else
        state.queue.push_back({event->edit.text, true});
    return 0;
}

}  // namespace

void TextInput::Start(const Rect& screenRect) {
    State& state = Shared();
    // SDL forgets its watches when its event loop stops: add it afresh (never twice).
    SDL_DelEventWatch(&Watch, &state);
    SDL_AddEventWatch(&Watch, &state);
    {
        std::lock_guard lock(state.mutex);
        state.active = true;
    }
    SDL_Rect box{static_cast<int>(screenRect.x), static_cast<int>(Screen::height() - screenRect.yMax()),
                 static_cast<int>(screenRect.width), static_cast<int>(screenRect.height)};
    SDL_SetTextInputRect(&box);
    SDL_StartTextInput();
}

void TextInput::Stop() {
    State& state = Shared();
    {
        std::lock_guard lock(state.mutex);
        state.active = false;
        state.queue.clear();
    }
    SDL_StopTextInput();
}

bool TextInput::active() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    return state.active;
}

void TextInput::DrainInto(EventSystem& system) {
    std::vector<Queued> queued;
    {
        State& state = Shared();
        std::lock_guard lock(state.mutex);
        queued.swap(state.queue);
    }
    for (Queued& item : queued) {
        if (item.composition)
            system.SubmitComposition(std::move(item.text));
        else
            system.SubmitText(std::move(item.text));
    }
}

}  // namespace engine
