/*
 * Builds the bytes of a silent WAV file in memory for the audio tests, which choose a length
 * through the sample rate and the sample count.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace audio_test {

// A mono 16-bit PCM WAV file of silence.
inline std::vector<std::uint8_t> SilentWav(int sampleRate, int samples) {
    std::vector<std::uint8_t> bytes;
    // Writes the low count bytes of value, lowest first, as RIFF requires.
    auto put = [&bytes](std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples) * 2;
    bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes: 4 + 24 + 8 = 36 header bytes remain before
    // the data.
    put(36 + dataSize, 4);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(static_cast<std::uint32_t>(sampleRate), 4);
    put(static_cast<std::uint32_t>(sampleRate) * 2, 4);
    put(2, 2);
    put(16, 2);
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    put(dataSize, 4);
    bytes.resize(bytes.size() + dataSize, 0);
    return bytes;
}

}  // namespace audio_test
