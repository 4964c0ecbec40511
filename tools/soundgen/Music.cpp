#include "tools/soundgen/Music.h"

#include <array>
#include <cmath>
#include <numbers>

#include "tools/soundgen/Synth.h"
#include "tools/soundgen/WavWriter.h"

namespace soundgen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Semitones from A4 (440 Hz) to frequency.
[[nodiscard]] double Pitch(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// A chord as semitones from A4: its root (in the bass octave) and three tones (middle octave).
struct Chord {
    int root;
    std::array<int, 3> tones;
};

struct Track {
    const char* name;
    double bpm;
    std::array<Chord, 4> chords;  // one per bar
    std::array<int, 8> arpeggio;  // per eighth note: index into the chord's tones, +3 an octave up
};

// One voice added into a looping signal: positions past the end wrap to the start.
class LoopWriter {
public:
    explicit LoopWriter(Signal& signal) : signal_(signal) {}

    // A note of `harmonics` partial gains (1st, 2nd, ...) with an envelope of a linear attack,
    // a hold, and an exponential release of time constant `release`.
    void Note(double start, double hz, double gain, double attack, double hold, double release,
              std::initializer_list<double> harmonics, double vibratoHz = 0) {
        const auto first = static_cast<std::size_t>(std::lround(start * kSampleRate));
        const auto length = static_cast<std::size_t>((attack + hold + 6 * release) * kSampleRate);
        for (std::size_t i = 0; i < length; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            double envelope = t < attack ? t / attack : 1.0;
            if (t > attack + hold) envelope = std::exp(-(t - attack - hold) / release);
            const double wobble = vibratoHz > 0 ? 1 + 0.003 * std::sin(kTwoPi * vibratoHz * t) : 1;
            double value = 0;
            int partial = 1;
            for (double h : harmonics) value += h * std::sin(kTwoPi * hz * partial++ * wobble * t);
            signal_[(first + i) % signal_.size()] += gain * envelope * value;
        }
    }

private:
    Signal& signal_;
};

[[nodiscard]] Sound Render(const Track& track) {
    const double beat = 60.0 / track.bpm;
    const double bar = 4 * beat;
    Signal signal = Silence(4 * bar);
    LoopWriter out(signal);
    for (std::size_t b = 0; b < track.chords.size(); ++b) {
        const Chord& chord = track.chords[b];
        const double barStart = static_cast<double>(b) * bar;
        // Pad: the three tones, slow to swell, released into the next bar.
        for (int tone : chord.tones)
            out.Note(barStart, Pitch(tone), 0.11, 0.35 * bar, 0.45 * bar, 0.25 * bar, {1.0, 0.18, 0.06}, 4.5);
        // Bass on beats one and three.
        for (int beatIndex : {0, 2})
            out.Note(barStart + beatIndex * beat, Pitch(chord.root), 0.34, 0.012, 0.6 * beat, 0.35 * beat,
                     {1.0, 0.35, 0.1});
        // Plucked arpeggio in eighth notes, an octave above the pad.
        for (std::size_t step = 0; step < track.arpeggio.size(); ++step) {
            const int index = track.arpeggio[step];
            const int tone = chord.tones[static_cast<std::size_t>(index % 3)] + 12 * (1 + index / 3);
            const double accent = step % 2 == 0 ? 1.0 : 0.75;
            out.Note(barStart + static_cast<double>(step) * beat / 2, Pitch(tone), 0.1 * accent, 0.004, 0.0, 0.22,
                     {1.0, 0.4, 0.15, 0.05});
        }
    }
    return {track.name, Normalised(signal, kMusicPeak)};
}

// Semitones from A4 of the notes the tracks use.
constexpr int C3 = -21, D3 = -19, F3 = -16, G3 = -14, A2 = -24, B2 = -22, A3 = -12;
constexpr int C4 = -9, D4 = -7, E4 = -5, Fs4 = -3, F4 = -4, G4 = -2, A4 = 0, B4 = 2, C5 = 3, Cs5 = 4;

}  // namespace

std::vector<Sound> MusicTracks() {
    const Track tracks[] = {
        {"music0", 92, {{{C3, {C4, E4, G4}}, {A2, {C4, E4, A4}}, {F3, {C4, F4, A4}}, {G3, {D4, G4, B4}}}},
         {0, 1, 2, 3, 2, 1, 0, 1}},
        {"music1", 84, {{{A2, {C4, E4, A4}}, {F3, {C4, F4, A4}}, {C3, {E4, G4, C5}}, {G3, {D4, G4, B4}}}},
         {0, 2, 1, 3, 4, 3, 1, 2}},
        {"music2", 100, {{{D3, {D4, Fs4, A4}}, {B2, {D4, Fs4, B4}}, {G3, {D4, G4, B4}}, {A3 - 12, {E4, A4, Cs5}}}},
         {0, 1, 2, 1, 3, 2, 4, 2}},
    };
    std::vector<Sound> sounds;
    for (const Track& track : tracks) sounds.push_back(Render(track));
    return sounds;
}

}  // namespace soundgen
