/*
 * Gathers typed text through an SDL event watch into one process-wide buffer guarded by a mutex.
 * Watch appends, Take empties it, and Stop discards what was not taken.
 */
#include "engine/imgui/ImGuiText.h"

#include <SDL.h>

#include <mutex>

namespace engine {
namespace {

struct Typed {
    std::mutex mutex;
    std::string text;
};

Typed& Shared() {
    static Typed typed;
    return typed;
}

// SDL may call watches from another thread.
int Watch(void* userData, SDL_Event* event) {
    if (event->type != SDL_TEXTINPUT) return 0;
    auto& typed = *static_cast<Typed*>(userData);
    std::lock_guard lock(typed.mutex);
    typed.text += event->text.text;
    return 0;
}

}  // namespace

void ImGuiText::Start() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    // Removing a watch that is not registered does nothing, so repeated Start calls leave one
    // watch and each character is added once.
    SDL_DelEventWatch(&Watch, &Shared());  // never twice
    SDL_AddEventWatch(&Watch, &Shared());
    SDL_StartTextInput();
}

void ImGuiText::Stop() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_DelEventWatch(&Watch, &Shared());
    SDL_StopTextInput();
    // Leftover text must not turn up in the next field that starts input.
    std::lock_guard lock(Shared().mutex);
    Shared().text.clear();
}

std::string ImGuiText::Take() {
    std::lock_guard lock(Shared().mutex);
    std::string text;
    text.swap(Shared().text);
    return text;
}

}  // namespace engine
