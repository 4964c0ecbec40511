/*
 * Fades an audio source and switches it on or off with its volume. Lookups go through source(),
 * which searches again while none is found.
 */
#include "ui/tween/TweenVolume.h"

#include "engine/core/Debug.h"

namespace ui {

engine::AudioSource* TweenVolume::source() {
    if (!source_) source_ = GetComponent<engine::AudioSource>();
    return source_.Get();
}

void TweenVolume::Awake() {
    if (!source()) {
        engine::Debug::LogError("TweenVolume needs an AudioSource to work with");
        // Disables this tweener, not an audio source.
        SetEnabled(false);
    }
}

float TweenVolume::value() {
    engine::AudioSource* target = source();
    return target ? target->volume() : 0;
}

void TweenVolume::SetValue(float volume) {
    engine::AudioSource* target = source();
    if (!target) return;
    target->SetVolume(volume);
    // Fading from 0 to 1, factor 0.01 still leaves the source off and 0.02 turns it on, with its
    // new volume already set.
    target->SetEnabled(volume > 0.01f);
}

void TweenVolume::OnUpdate(float factor, bool) { SetValue(from * (1 - factor) + to * factor); }

TweenVolume* TweenVolume::Begin(engine::SceneObject* go, float duration, float targetVolume) {
    auto* tweener = UITweener::Begin<TweenVolume>(go, duration);
    tweener->from = tweener->value();
    tweener->to = targetVolume;
    tweener->EndAtOnceWithoutDuration();
    return tweener;
}

}  // namespace ui
