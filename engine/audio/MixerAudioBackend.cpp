/*
 * Plays clips through SDL_mixer and hands out integer voices in place of channel numbers. Play
 * decodes a clip into decoded_ on first use, starts it on a free channel and records the new voice
 * in channelVoice_, which Stop, IsPlaying and SetVolume search to get back to the channel. Update
 * has to run regularly, since it clears finished voices and then frees decoded clips that are no
 * longer needed.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

constexpr int kChannels = 32;

int MixerVolume(float volume) {
    // Clamping comes first because Mix_Volume treats -1 as a query and sets nothing. With a
    // maximum of 128, 0.5 gives 64 and 1.7 gives 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("Audio: no audio device, playing silently: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Debug::LogWarning(std::string("Audio: cannot open the audio device, playing silently: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    // Sized by the count SDL_mixer reports, so that a channel number doubles as the index.
    backend->channelVoice_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), 0);
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Channels stop before their chunks are freed, and chunks go before the device closes.
    Mix_HaltChannel(-1);
    for (auto& [clip, decoded] : decoded_) Mix_FreeChunk(decoded.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!clip) return 0;
    Decoded& decoded = decoded_[clip.get()];
    if (!decoded.chunk) {
        SDL_RWops* source = SDL_RWFromConstMem(clip->bytes().data(), static_cast<int>(clip->bytes().size()));
        decoded.chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
        if (!decoded.chunk) {
            Debug::LogError("Audio: cannot decode \"" + clip->name() + "\": " + Mix_GetError());
            // Removes the entry that operator[] has just made, so a later Play tries again. The
            // reference decoded dangles from here on.
            decoded_.erase(clip.get());
            return 0;
        }
        // Holding the clip keeps its address, which is the map key, from being reused by another
        // clip.
        decoded.clip = clip;
    }
    const int channel = Mix_PlayChannel(-1, decoded.chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelVoice_.size())) {
        Debug::LogWarning("Audio: no free channel for \"" + clip->name() + "\"");
        return 0;
    }
    Mix_Volume(channel, MixerVolume(volume));
    const int voice = nextVoice_++;
    // Replaces the number of a voice that ended here, so its old holder cannot reach the new
    // sound.
    channelVoice_[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

int MixerAudioBackend::ChannelOf(int voice) const {
    // 0 marks an idle channel in the table, so searching for it would find one.
    if (voice <= 0) return -1;
    const auto found = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    return found == channelVoice_.end() ? -1 : static_cast<int>(found - channelVoice_.begin());
}

void MixerAudioBackend::Stop(int voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoice_[static_cast<std::size_t>(channel)] = 0;
}

bool MixerAudioBackend::IsPlaying(int voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void MixerAudioBackend::Update(double) {
    for (std::size_t channel = 0; channel < channelVoice_.size(); ++channel) {
        if (channelVoice_[channel] != 0 && !Mix_Playing(static_cast<int>(channel))) channelVoice_[channel] = 0;
    }
    // Decoded clips nobody else holds and no channel plays are released.
    for (auto it = decoded_.begin(); it != decoded_.end();) {
        bool playing = false;
        for (std::size_t channel = 0; channel < channelVoice_.size() && !playing; ++channel) {
            // Mix_GetChunk still returns the last chunk after a channel has finished, hence the
            // voice test before it.
            playing = channelVoice_[channel] != 0 && Mix_GetChunk(static_cast<int>(channel)) == it->second.chunk;
        }
        // A count of 1 is the cache's own reference.
        if (!playing && it->second.clip.use_count() == 1) {
            Mix_FreeChunk(it->second.chunk);
            it = decoded_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
