#pragma once

namespace screens {

// Registers the scenes "Menu" (the start scene: it builds the kept menu layer, whose first frame
// runs the start-up) and "Temp" (the empty scene a run returns home to), and the templates of the
// menu screens.
void RegisterMenuScenes();

}  // namespace screens
