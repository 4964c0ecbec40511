#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

// A mono signal at kSampleRate, samples of about -1 to 1.
using Signal = std::vector<double>;

// Silence of `seconds`.
[[nodiscard]] Signal Silence(double seconds);

// White noise from a fixed seed, so a sound is the same on every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    [[nodiscard]] double Next();

private:
    std::uint32_t state_;
};

// A sine whose frequency glides exponentially from `startHz` to `endHz` over the signal, with an
// envelope of a linear `attack` and an exponential decay of time constant `decay` (seconds).
void AddTone(Signal& signal, double startHz, double endHz, double gain, double attack, double decay);
// Noise from `seed` with the same kind of envelope, through a band pass whose centre glides from
// `startHz` to `endHz` (a two-pole resonator of quality `q`).
void AddNoise(Signal& signal, std::uint32_t seed, double startHz, double endHz, double q, double gain, double attack,
              double decay);

// Softly rounds the last `seconds` to silence, so the sound ends without a click.
void FadeOut(Signal& signal, double seconds);
// Scales the signal so its largest magnitude is `peak` and converts it to 16-bit samples.
[[nodiscard]] std::vector<std::int16_t> Normalised(const Signal& signal, double peak);

}  // namespace soundgen
