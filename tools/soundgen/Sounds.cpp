/*
 * Builds five short clips by the same route: a silent buffer of the wanted length, tones and noise
 * bursts added into it, then a fade and a scaling to 16-bit samples. The scaling fixes the
 * loudness, so the gains inside a clip set just the balance between its layers. The noise seeds
 * are constants, which keeps the samples the same from run to run.
 */
#include "tools/soundgen/Sounds.h"

#include "tools/soundgen/Synth.h"

namespace soundgen {
namespace {

// Rounds off the tail over `fade` seconds and brings the clip to the common peak.
[[nodiscard]] Sound Finished(const char* name, Signal signal, double fade = 0.004) {
    FadeOut(signal, fade);
    // The peak is measured after the fade, so a loud tail that the fade removes cannot hold the
    // clip's level down.
    return {name, Normalised(signal, kPeak)};
}

[[nodiscard]] Sound Hit() {
    Signal s = Silence(0.06);
    AddTone(s, 1480, 1180, 1.0, 0.0008, 0.011);
    AddTone(s, 3900, 3500, 0.35, 0.0005, 0.004);
    AddNoise(s, 11, 5200, 3000, 1.2, 1.6, 0.0003, 0.0025);
    return Finished("hit", std::move(s));
}

[[nodiscard]] Sound ButtonDown() {
    Signal s = Silence(0.05);
    AddTone(s, 520, 880, 1.0, 0.0015, 0.012);
    AddNoise(s, 23, 2500, 2500, 0.9, 0.5, 0.0005, 0.003);
    return Finished("btndown", std::move(s));
}

[[nodiscard]] Sound Break() {
    Signal s = Silence(0.16);
    AddNoise(s, 37, 4200, 1800, 2.0, 2.2, 0.001, 0.03);
    AddNoise(s, 41, 900, 500, 1.5, 1.2, 0.001, 0.02);
    AddTone(s, 2093, 2060, 0.35, 0.002, 0.04);
    AddTone(s, 3136, 3100, 0.25, 0.002, 0.03);
    return Finished("break", std::move(s));
}

[[nodiscard]] Sound Bomb() {
    Signal s = Silence(0.45);
    AddTone(s, 120, 38, 1.0, 0.004, 0.14);
    AddNoise(s, 53, 700, 160, 0.8, 2.5, 0.002, 0.09);
    AddNoise(s, 59, 3000, 1200, 1.0, 0.8, 0.001, 0.015);
    // At the cut the low tone's envelope is still about 0.04, hence a longer fade than the
    // default.
    return Finished("bomb", std::move(s), 0.08);
}

[[nodiscard]] Sound Clear() {
    Signal s = Silence(0.3);
    AddNoise(s, 71, 600, 5200, 3.0, 2.0, 0.06, 0.08);
    AddTone(s, 660, 1320, 0.35, 0.03, 0.09);
    return Finished("clear", std::move(s), 0.04);
}

}  // namespace

std::vector<Sound> Sounds() { return {Hit(), ButtonDown(), Break(), Bomb(), Clear()}; }

}  // namespace soundgen
