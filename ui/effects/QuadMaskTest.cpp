/*
 * Moves the holes every frame, reaching QuadMask as a component of the same object and DarkHole
 * through its shared instance.
 */
#include "ui/effects/QuadMaskTest.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "ui/effects/DarkHole.h"
#include "ui/effects/QuadMask.h"

namespace ui {
namespace {

engine::Rect SquareOnMouse(float side) {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    // A side of 100 with the mouse at (300, 200) gives a square from (250, 150) to (350, 250).
    return {mouse.x - side / 2, mouse.y - side / 2, side, side};
}

}  // namespace

void QuadMaskTest::Update() {
    auto* mask = GetComponent<QuadMask>();
    if (!mask) return;
    if (followMouse) {
        mask->Set(SquareOnMouse(radius));
    } else {
        mask->SetByWorld(worldPos, worldSize);
    }
}

void DarkHoleTest::Update() {
    if (DarkHole* hole = DarkHole::ins()) hole->Set(SquareOnMouse(radius));
}

}  // namespace ui
