#pragma once

namespace app {

// Under --focus: a kept overlay canvas on the main camera with the focus finger, a dot that
// follows the focused element of the screens that camera shows.
void CreateFocusPointer();

}  // namespace app
