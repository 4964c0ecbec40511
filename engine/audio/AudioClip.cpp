#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/FileRead.h"

namespace engine {
namespace {

std::optional<double> WavLength(const std::vector<std::uint8_t>& bytes) {
    SDL_AudioSpec wavFormat;
    Uint8* buffer = nullptr;
    Uint32 size = 0;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source || !SDL_LoadWAV_RW(source, 1, &wavFormat, &buffer, &size)) return std::nullopt;
    SDL_FreeWAV(buffer);
    const double bytesPerSecond = static_cast<double>(wavFormat.freq) * wavFormat.channels * (SDL_AUDIO_BITSIZE(wavFormat.format) / 8);
    return bytesPerSecond > 0 ? size / bytesPerSecond : 0.0;
}

std::uint64_t LittleEndian(const std::uint8_t* p, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | p[i];
    return value;
}

// Ogg Vorbis: the sample rate is in the identification header of the first page, the sample
// count in the granule position of the last page.
std::optional<double> OggLength(const std::vector<std::uint8_t>& bytes) {
    constexpr std::size_t kPageHeader = 27;
    if (bytes.size() < kPageHeader + 1 + 30 || std::memcmp(bytes.data(), "OggS", 4) != 0) return std::nullopt;
    const std::size_t firstPacket = kPageHeader + bytes[26];
    if (firstPacket + 16 > bytes.size() || std::memcmp(&bytes[firstPacket], "\x01vorbis", 7) != 0) return std::nullopt;
    const auto rate = LittleEndian(&bytes[firstPacket + 12], 4);
    for (std::size_t at = bytes.size() - kPageHeader; at > 0; --at) {
        if (std::memcmp(&bytes[at], "OggS", 4) == 0) {
            const auto samples = LittleEndian(&bytes[at + 6], 8);
            return rate > 0 ? static_cast<double>(samples) / static_cast<double>(rate) : 0.0;
        }
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromMemory(std::vector<std::uint8_t> bytes, std::string name) {
    std::optional<double> length = WavLength(bytes);
    if (!length) length = OggLength(bytes);
    if (!length) {
        Debug::LogError("Audio: \"" + name + "\" is neither WAV nor Ogg Vorbis");
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(bytes), std::move(name), *length);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    std::string error;
    const std::optional<std::string> contents = ReadRegularFile(path, file_limits::AudioClip, error);
    if (!contents) {
        Debug::LogError("Audio: \"" + path + "\" " + error);
        return nullptr;
    }
    return FromMemory(std::vector<std::uint8_t>(contents->begin(), contents->end()), path);
}

}  // namespace engine
