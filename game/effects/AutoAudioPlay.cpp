#include "game/effects/AutoAudioPlay.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "ui/audio/AudioManager.h"

void AutoAudioPlay::OnEnable() {
    const ui::AudioManager* audio = ui::AudioManager::Ins();
    if (!audio || !audio->SfxPlayer || !(audio->SfxPlayer->Vol() > 0)) return;
    if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
}
