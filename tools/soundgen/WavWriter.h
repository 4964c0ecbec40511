#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace soundgen {

inline constexpr int kSampleRate = 44100;

// The bytes of a 16-bit mono PCM WAV file at kSampleRate holding `samples`.
[[nodiscard]] std::string EncodeWav(std::span<const std::int16_t> samples);

}  // namespace soundgen
