#pragma once

#include <optional>

#include "engine/input/InputEvent.h"

union SDL_Event;

namespace engine {

// Turns an SDL event into an engine input event, in screen pixels with a bottom-left origin.
// `screenWidth` × `screenHeight` is the drawing output; window coordinates are scaled to it
// (high-density windows) and touch coordinates, which SDL gives as fractions, are multiplied
// out. Mouse events SDL makes up from touches are dropped: the touch itself drives the pointer.
// Events that are not input (window, quit) give none.
[[nodiscard]] std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, int screenWidth, int screenHeight);

}  // namespace engine
