/*
 * Writes a 44-byte header field by field and then the samples, lowest byte first whatever the byte
 * order of the machine.
 */
#include "tools/soundgen/WavWriter.h"

namespace soundgen {
namespace {

// 44100 is 0xAC44, so in four bytes it goes out as 44 AC 00 00.
void AppendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string EncodeWav(std::span<const std::int16_t> samples) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::string out = "RIFF";
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's header make 36.
    AppendLittleEndian(out, 36 + dataSize, 4);
    out += "WAVEfmt ";
    AppendLittleEndian(out, 16, 4);  // size of the format block
    AppendLittleEndian(out, 1, 2);   // PCM
    AppendLittleEndian(out, kChannels, 2);
    AppendLittleEndian(out, kSampleRate, 4);
    AppendLittleEndian(out, kSampleRate * kChannels * kBytesPerSample, 4);
    AppendLittleEndian(out, kChannels * kBytesPerSample, 2);
    AppendLittleEndian(out, 8 * kBytesPerSample, 2);
    out += "data";
    AppendLittleEndian(out, dataSize, 4);
    for (std::int16_t sample : samples) AppendLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

}  // namespace soundgen
