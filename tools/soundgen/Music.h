#pragma once

#include <vector>

#include "tools/soundgen/Sounds.h"

namespace soundgen {

// Peak of the music tracks: quieter than the effects, which play over them.
inline constexpr double kMusicPeak = 0.3;

// The game's music: "music0" to "music2", calm loops of four bars (a soft pad, a plucked
// arpeggio and a round bass over a four-chord progression). Notes that ring past the end wrap
// around to the start, so each track loops without a seam.
[[nodiscard]] std::vector<Sound> MusicTracks();

}  // namespace soundgen
