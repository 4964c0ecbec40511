/*
 * Gives the canvas the main camera whenever it has none, and tries again in each LateUpdate until
 * there is one.
 */
#include "screens/menu/MenuCanvasCamera.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

void MenuCanvasCamera::Follow() {
    auto* canvas = sceneObject()->GetComponent<engine::Canvas>();
    if (!canvas || canvas->worldCamera()) return;
    if (engine::Camera* camera = engine::Camera::main()) canvas->SetWorldCamera(camera);
}
