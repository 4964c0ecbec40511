#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace ui {

// One audio channel: the audio source on the same object and a volume kept in the stored
// preferences under `saveKey`. A channel at volume 0 starts nothing.
class AudioPlayer final : public engine::Behaviour {
public:
    std::string saveKey = "Vol";
    float defalutVol = 1;

    // Takes the source of its object (adding one when there is none) and the stored volume.
    void Awake() override;

    [[nodiscard]] float Vol() const { return _vol; }
    // Sets the volume of the channel and its source, and stores it.
    void SetVol(float vol);
    [[nodiscard]] engine::AudioSource* Source() const { return _source.Get(); }

    // Loads the clip through the resource manager and plays it.
    void Play(const std::string& clipPath);
    // A looping source (music) restarts with the clip; otherwise the clip plays once, and only
    // when nothing plays on the channel yet (a sound asked for meanwhile is dropped).
    void Play(const std::shared_ptr<engine::AudioClip>& clip);

private:
    float _vol = 1;
    engine::Ref<engine::AudioSource> _source;
};

}  // namespace ui
