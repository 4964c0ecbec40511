#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

// One generated clip: its resource name under "Audio/" and its 16-bit samples.
struct Sound {
    std::string name;
    std::vector<std::int16_t> samples;
};

// Largest sample magnitude of every clip, as a fraction of full scale (about -3 dB).
inline constexpr double kPeak = 0.7;

// The game's sound effects: "hit" (a ball on a brick or pickup: a short wooden click),
// "btndown" (a button press: a soft pop), "break" (a brick breaking: a glassy crackle),
// "bomb" (a bomb going off: a low thump), "clear" (a row, column or diagonal cleared: a rising
// whoosh).
[[nodiscard]] std::vector<Sound> Sounds();

}  // namespace soundgen
