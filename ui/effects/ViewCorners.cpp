/*
 * Works out what a camera sees in world units and converts screen pixel rectangles into those
 * units. MeasureView builds on ViewCorners, and its result feeds HoleOf, which must be given the
 * same camera. ScreenRectAround supplies a pixel rectangle for a world position.
 */
#include "ui/effects/ViewCorners.h"

#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace ui {

std::array<engine::Vector3, 4> ViewCorners(const engine::Camera& cam, float depth, const engine::Transform* relativeTo) {
    const engine::Vector2 screen = ScreenSize();
    const engine::Rect viewport = cam.rect();
    // Width over height of the visible area. A 1920 by 1080 screen gives 1.78, and a viewport of
    // half the width 0.89; a zero height falls back to 1.
    const float a = (screen.y > 0 ? screen.x / screen.y : 1) * (viewport.height > 0 ? viewport.width / viewport.height : 1);
    const float s = cam.orthographicSize();
    std::array<engine::Vector3, 4> corners{engine::Vector3(-a * s, -s, depth), engine::Vector3(-a * s, s, depth),
                                           engine::Vector3(a * s, s, depth), engine::Vector3(a * s, -s, depth)};
    const engine::Transform* camera = cam.transform();
    for (engine::Vector3& corner : corners) {
        // Rotation comes before the position, so the view turns about the camera and not about the
        // world origin.
        corner = camera->rotation() * corner + camera->position();
        if (relativeTo) corner = relativeTo->InverseTransformPoint(corner);
    }
    return corners;
}

MaskView MeasureView(const engine::Camera& cam, float depth, const engine::Transform& mask) {
    MaskView view;
    view.corners = ViewCorners(cam, depth);
    for (engine::Vector3& corner : view.corners) {
        corner = corner - mask.position();
        corner.z = 0;
    }
    // Corners 1 and 2 span the top edge, 0 and 1 the left edge.
    view.cornerScreen = {engine::Vector3::Distance(view.corners[1], view.corners[2]),
                         engine::Vector3::Distance(view.corners[0], view.corners[1])};
    // 1920 pixels over a view 16 units wide give 120 pixels per unit.
    view.screenRate = view.cornerScreen.x > 0 ? static_cast<float>(cam.pixelWidth()) / view.cornerScreen.x : 1;
    return view;
}

engine::Rect HoleOf(const MaskView& view, const engine::Camera& cam, float depth, const engine::Rect& screenRect) {
    const engine::Vector3 p = cam.ScreenToViewportPoint({screenRect.x, screenRect.y, depth});
    // Offsets count from the view's centre. With a 16 unit wide view, a viewport x of 0.75 gives
    // 4.
    return {view.cornerScreen.x * (p.x - 0.5f), (p.y - 0.5f) * view.cornerScreen.y, screenRect.width / view.screenRate,
            screenRect.height / view.screenRate};
}

engine::Rect ScreenRectAround(const engine::Camera& cam, engine::Vector3 worldPos, engine::Vector2 wh) {
    const engine::Vector3 screen = cam.WorldToScreenPoint(worldPos);
    return {screen.x - wh.x / 2, screen.y - wh.y / 2, wh.x, wh.y};
}

engine::Vector2 ScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

}  // namespace ui
