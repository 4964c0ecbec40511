#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "ui/tween/UITweener.h"

namespace ui {

// Tweens the volume of the audio source on its object; the source is on only while its volume
// is above 0.01. Without a source it logs an error and switches itself off.
class TweenVolume : public UITweener {
public:
    void Awake() override;

    [[nodiscard]] float value();
    void SetValue(float volume);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static TweenVolume* Begin(engine::SceneObject* go, float duration, float targetVolume);

    float from = 0;
    float to = 1;

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::AudioSource* source();

    engine::Ref<engine::AudioSource> source_;
};

}  // namespace ui
