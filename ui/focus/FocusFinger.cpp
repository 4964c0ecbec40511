/*
 * Moves the pointer graphic towards the current item every frame, using unscaled time so it keeps
 * moving while the game is paused. Without an item or a graphic it stays where it is.
 */
#include "ui/focus/FocusFinger.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {

constexpr float kGlideRate = 15;  // per second of unscaled time

}  // namespace

void FocusFinger::SetData(ui::focus::FocusItem* item) {
    if (!sceneObject()->activeSelf()) sceneObject()->SetActive(true);
    _item = item;
}

void FocusFinger::SetPositionDir(engine::Vector2 pos) {
    if (traContent) traContent->SetPosition({pos.x, pos.y, 0});
}

void FocusFinger::Update() {
    ui::focus::FocusItem* item = _item.Get();
    if (!item || !traContent) return;
    const engine::Vector3 target = item->GetFocusPos(false);
    if (item->UseLerpEffect) {
        const engine::Vector3 at = traContent->position();
        // A frame of 0.02 s covers 0.3 of the remaining distance, so the glide slows as it nears
        // the item.
        const engine::Vector2 moved = engine::Vector2::Lerp(at.ToVector2(), target.ToVector2(),
                                                            engine::Time::unscaledDeltaTime() * kGlideRate);
        SetPositionDir(moved);
    } else {
        SetPositionDir(target.ToVector2());
        // The flag belongs to the item, so later frames glide again.
        item->UseLerpEffect = true;
    }
}
