#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound file kept in memory (WAV or OGG). Backends decode it on first play; the length is known
// from the file itself, so even the null backend knows how long a clip plays.
class AudioClip {
public:
    // Reads a .wav or .ogg file; nullptr (and an error logged) when it is missing or not a sound.
    [[nodiscard]] static std::shared_ptr<AudioClip> Load(const std::string& path);
    // A clip from file contents in memory; nullptr (and an error logged) when not WAV or OGG.
    [[nodiscard]] static std::shared_ptr<AudioClip> FromMemory(std::vector<std::uint8_t> bytes, std::string name);

    [[nodiscard]] const std::string& name() const { return name_; }
    // Seconds of one pass.
    [[nodiscard]] double length() const { return length_; }
    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    AudioClip(std::vector<std::uint8_t> bytes, std::string name, double length)
        : bytes_(std::move(bytes)), name_(std::move(name)), length_(length) {}

private:
    std::vector<std::uint8_t> bytes_;
    std::string name_;
    double length_;
};

}  // namespace engine
