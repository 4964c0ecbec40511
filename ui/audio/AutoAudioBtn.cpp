/*
 * Sends the click sound to the shared effects channel, or does nothing without a manager.
 */
#include "ui/audio/AutoAudioBtn.h"

#include "ui/audio/AudioManager.h"

namespace ui {

void AutoAudioBtn::OnPointerClick(engine::PointerEventData&) {
    if (AudioManager* audio = AudioManager::Ins(); audio && audio->SfxPlayer) audio->SfxPlayer->Play(AudioClipPath);
}

}  // namespace ui
