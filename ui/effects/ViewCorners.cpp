#include "ui/effects/ViewCorners.h"

#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace ui {

std::array<engine::Vector3, 4> ViewCorners(const engine::Camera& cam, float depth, const engine::Transform* relativeTo) {
    const engine::Vector2 screen = ScreenSize();
    const engine::Rect viewport = cam.rect();
    const float a = (screen.y > 0 ? screen.x / screen.y : 1) * (viewport.height > 0 ? viewport.width / viewport.height : 1);
    const float s = cam.orthographicSize();
    std::array<engine::Vector3, 4> corners{engine::Vector3(-a * s, -s, depth), engine::Vector3(-a * s, s, depth),
                                           engine::Vector3(a * s, s, depth), engine::Vector3(a * s, -s, depth)};
    const engine::Transform* camera = cam.transform();
    for (engine::Vector3& corner : corners) {
        corner = camera->rotation() * corner + camera->position();
        if (relativeTo) corner = relativeTo->InverseTransformPoint(corner);
    }
    return corners;
}

engine::Vector2 ScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

}  // namespace ui
