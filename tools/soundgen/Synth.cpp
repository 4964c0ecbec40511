/*
 * Builds sounds by adding enveloped tones and filtered noise into a buffer of doubles. Layers sum
 * without a limit on the way, so a buffer may pass 1 until Normalised scales it to the wanted
 * peak. FadeOut has to run before that step, while the signal is still in doubles.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/soundgen/WavWriter.h"

namespace soundgen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Linear rise over `attack`, then exponential fall with time constant `decay`.
[[nodiscard]] double Envelope(double t, double attack, double decay) {
    // With an attack of 0 this test fails at t = 0, so the division is not reached and the sound
    // starts at full level.
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Equal steps of `fraction` multiply the pitch by equal ratios: from 520 to 880 Hz the halfway
// value is about 676, not 700. Both frequencies must be above 0.
[[nodiscard]] double Glide(double startHz, double endHz, double fraction) {
    return startHz * std::pow(endHz / startHz, fraction);
}

}  // namespace

Signal Silence(double seconds) { return Signal(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0); }

double Noise::Next() {
    // A xorshift step maps 0 to 0, so a seed of 0 would give a constant -1 instead of noise.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
}

void AddTone(Signal& signal, double startHz, double endHz, double gain, double attack, double decay) {
    double phase = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double fraction = static_cast<double>(i) / static_cast<double>(signal.size());
        signal[i] += gain * Envelope(t, attack, decay) * std::sin(phase);
        // The phase is summed sample by sample because the frequency changes; computing it as
        // frequency times time would bend the pitch away from the glide.
        phase = std::fmod(phase + kTwoPi * Glide(startHz, endHz, fraction) / kSampleRate, kTwoPi);
    }
}

void AddNoise(Signal& signal, std::uint32_t seed, double startHz, double endHz, double q, double gain, double attack,
              double decay) {
    Noise noise(seed);
    double y1 = 0;
    double y2 = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double fraction = static_cast<double>(i) / static_cast<double>(signal.size());
        // Two-pole resonator: poles at radius r and angle w, input scaled to keep the gain near 1.
        const double w = kTwoPi * Glide(startHz, endHz, fraction) / kSampleRate;
        // For a positive `q` and frequency, r stays below 1, which keeps the filter from growing
        // without bound. A higher `q` moves r closer to 1 and narrows the band.
        const double r = std::exp(-w / (2 * q));
        const double y = (1 - r) * noise.Next() + 2 * r * std::cos(w) * y1 - r * r * y2;
        y2 = y1;
        y1 = y;
        signal[i] += gain * Envelope(t, attack, decay) * y;
    }
}

void FadeOut(Signal& signal, double seconds) {
    const auto count = std::min(signal.size(), static_cast<std::size_t>(std::lround(seconds * kSampleRate)));
    for (std::size_t k = 0; k < count; ++k) {
        const double fraction = static_cast<double>(k) / static_cast<double>(count);
        // Counts back from the end: k = 0 is the last sample and gets factor 0, and the factor
        // climbs towards 1 further in.
        signal[signal.size() - 1 - k] *= 0.5 - 0.5 * std::cos(std::numbers::pi * fraction);
    }
}

std::vector<std::int16_t> Normalised(const Signal& signal, double peak) {
    double largest = 0;
    for (double v : signal) largest = std::max(largest, std::abs(v));
    // An all-zero signal keeps scale 0 and comes out as zeros instead of dividing by 0.
    const double scale = largest > 0 ? peak * 32767.0 / largest : 0.0;
    std::vector<std::int16_t> samples;
    samples.reserve(signal.size());
    for (double v : signal) samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(v * scale, -32767.0, 32767.0))));
    return samples;
}

}  // namespace soundgen
