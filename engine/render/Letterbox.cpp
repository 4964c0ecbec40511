/*
 * Fits the camera's rectangle, in fractions of the screen, to the wanted aspect.
 */
#include "engine/render/Letterbox.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {

void Letterbox::Apply() {
    auto* camera = GetComponent<Camera>();
    if (!camera || aspect <= 0 || Screen::width() <= 0 || Screen::height() <= 0) return;
    const float screenAspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    // On a 1080x2400 screen with aspect 9/16, 0.45 / 0.5625 gives height 0.8 and a bar of 0.1
    // above and below.
    if (screenAspect > aspect) {
        const float width = aspect / screenAspect;
        camera->SetRect({(1 - width) / 2, 0, width, 1});
    } else {
        const float height = screenAspect / aspect;
        camera->SetRect({0, (1 - height) / 2, 1, height});
    }
}

}  // namespace engine
