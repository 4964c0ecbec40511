/*
 * Each enabling requests the clip from the effects channel, which drops it while busy.
 */
#include "ui/audio/PlaySfxOnEnable.h"

#include "ui/audio/AudioManager.h"

namespace ui {

void PlaySfxOnEnable::OnEnable() {
    if (AudioManager* audio = AudioManager::Ins(); audio && audio->SfxPlayer) audio->SfxPlayer->Play(clip);
}

}  // namespace ui
