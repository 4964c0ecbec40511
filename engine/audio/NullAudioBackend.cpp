/*
 * Keeps voices without making sound: Play records the clip's length, and Update drops a voice once
 * its time has passed.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"

namespace engine {

int NullAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, float, bool loop) {
    if (!clip) return 0;
    const int voice = nextVoice_++;
    voices_[voice] = Voice{.end = 0, .length = clip->length(), .loop = loop, .started = false};
    return voice;
}

void NullAudioBackend::Update(double now) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        // Play is given no time, so the end is set here: first seen at 10 with length 2, a voice
        // goes at 12.
        if (!voice.started) {
            voice.started = true;
            voice.end = now + voice.length;
        }
        if (!voice.loop && now >= voice.end) {
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
