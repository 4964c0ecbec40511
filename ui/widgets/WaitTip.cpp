/*
 * Show activates the object at once and leaves the fade-in to a delayed routine, while Hide merely
 * deactivates it. The clean-up sits in OnDisable, so the next Show starts again from alpha 0.
 */
#include "ui/widgets/WaitTip.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace ui {
namespace {

constexpr float kTurnsPerSecond = 1;

}  // namespace

void WaitTip::Awake() {
    Singleton::Awake();
    sceneObject()->SetActive(false);
}

void WaitTip::Show() {
    if (WaitTip* tip = Found()) {
        tip->sceneObject()->SetActive(true);
        tip->StartRoutine(tip->AppearAfterASecond());
    }
}

void WaitTip::Hide() {
    if (WaitTip* tip = Found()) tip->sceneObject()->SetActive(false);
}

WaitTip* WaitTip::Found() {
    WaitTip* tip = Ins();
    if (!tip) engine::Debug::LogError("WaitTip: there is no busy indicator under the menu layer");
    return tip;
}

engine::Routine WaitTip::AppearAfterASecond() {
    co_await engine::WaitRealSeconds{1};
    sceneObject()->SetActive(true);
    if (!CanvasGroup) co_return;
    // Ends a fade left by an earlier Show, so two tweens do not drive the same alpha.
    if (fade_) fade_->Kill();
    fade_ = engine::Tween::Fade(*CanvasGroup, 1, 0.1f);
    fade_->SetTimeKind(engine::TimeKind::Real).SetTarget(this);
}

void WaitTip::Update() {
    // Unscaled time keeps it turning in a paused game; a 0.25 second frame turns it by -90
    // degrees.
    if (Spinner) Spinner->Rotate({0, 0, -360 * kTurnsPerSecond * engine::Time::unscaledDeltaTime()});
}

// Every way out of sight leaves it transparent, with nothing pending.
void WaitTip::OnDisable() {
    // Stopping the pending wait keeps a request that ended within the second from bringing the
    // indicator back.
    StopAllRoutines();
    if (fade_) fade_->Kill();
    fade_.reset();
    if (CanvasGroup) CanvasGroup->SetAlpha(0);
}

}  // namespace ui
