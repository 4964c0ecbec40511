/*
 * Covers the screen in black and clears it again by fading a canvas group's alpha. Both fades take
 * the singleton, let Start cancel the old sequence and set the first alpha, then append their
 * steps to the new one. The object is active only from Start to the end of the fade.
 */
#include "ui/widgets/Black.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"

namespace ui {
namespace {

void Run(const std::function<void()>& action) {
    if (action) action();
}

void NoFader() { engine::Debug::LogError("Black: there is no fader under the menu layer; its callbacks run now"); }

}  // namespace

void Black::Awake() {
    Singleton::Awake();
    sceneObject()->SetActive(false);
}

void Black::Start(float alpha) {
    if (s) s->Kill();
    sceneObject()->SetActive(true);
    if (CanvasGroup) CanvasGroup->SetAlpha(alpha);
    s = engine::Sequence::Create();
    s->SetTimeKind(engine::TimeKind::Real).SetTarget(this);
}

void Black::FadeIn(float duration, std::function<void()> onFadeIn) {
    Black* black = Ins();
    if (!black || !black->CanvasGroup) {
        NoFader();
        Run(onFadeIn);
        return;
    }
    black->Start(1);
    black->s->Append(engine::Tween::Fade(*black->CanvasGroup, 0, duration)).AppendCallback([black, onFadeIn] {
        // Turned off before the callback, so a new fade started inside it is not hidden again.
        black->sceneObject()->SetActive(false);
        Run(onFadeIn);
    });
}

void Black::FadeOutIn(float duration, std::function<void()> onFadeOut, std::function<void()> onFadeIn) {
    Black* black = Ins();
    if (!black || !black->CanvasGroup) {
        NoFader();
        Run(onFadeOut);
        Run(onFadeIn);
        return;
    }
    black->Start(0);
    // A duration of 1 gives 0.5 s each way, with onFadeOut run at full black between them.
    black->s->Append(engine::Tween::Fade(*black->CanvasGroup, 1, duration * 0.5f))
        .AppendCallback([onFadeOut] { Run(onFadeOut); })
        .Append(engine::Tween::Fade(*black->CanvasGroup, 0, duration * 0.5f))
        .AppendCallback([black, onFadeIn] {
            black->sceneObject()->SetActive(false);
            Run(onFadeIn);
        });
}

}  // namespace ui
