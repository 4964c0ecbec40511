#include "game/effects/AutoAudioPlay.h"

#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "ui/audio/AudioManager.h"

namespace {

// The frame each clip was last started in by an effect.
std::map<const engine::AudioClip*, int>& LastStarts() {
    static std::map<const engine::AudioClip*, int> starts;
    return starts;
}

}  // namespace

void AutoAudioPlay::OnEnable() {
    const ui::AudioManager* audio = ui::AudioManager::Ins();
    if (!audio || !audio->SfxPlayer || !(audio->SfxPlayer->Vol() > 0)) return;
    auto* source = GetComponent<engine::AudioSource>();
    if (!source || !source->clip()) return;
    // Effects shown together (a bomb breaking its neighbours) sound once, not stacked into a clip.
    const int frame = engine::Time::frameCount();
    auto [last, added] = LastStarts().try_emplace(source->clip().get(), frame);
    if (!added && last->second == frame) return;
    last->second = frame;
    source->Play();
}
