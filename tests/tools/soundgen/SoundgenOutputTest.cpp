/*
 * Checks the sound generator's executable, the committed audio files and the WAV encoder.
 * ReadMonoPcm is the common path: it verifies the header field by field and returns the samples,
 * on which the tests then measure length, peak, energy and steps. The parser is written here
 * independently of the encoder, so the two check each other. The limits for clips and tracks apply
 * to the committed files, which the first test ties to the generator's output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/GeneratedFiles.h"
#include "tests/support/TempDir.h"
#include "tools/soundgen/Music.h"
#include "tools/soundgen/Sounds.h"
#include "tools/soundgen/WavWriter.h"

namespace {

using testing_support::ReadBytes;

int RunSoundgen(std::vector<std::string> arguments) {
    return testing_support::RunProgram(SOUNDGEN_PATH, std::move(arguments));
}

// Starts at the highest byte and shifts down to the lowest: the bytes 44 AC (hex) give 0xAC44,
// which is 44100. The cast to an unsigned byte keeps a negative char from filling the upper bits.
// at + count must lie within bytes, and count is at most 4.
std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// The samples of a 16-bit mono 44.1 kHz PCM file; fails the test on any other layout.
std::vector<std::int16_t> ReadMonoPcm(const std::string& bytes) {
    EXPECT_GE(bytes.size(), 44U);
    // EXPECT_GE does not stop the function, so this return keeps the fixed header offsets below
    // within the string.
    if (bytes.size() < 44) return {};
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(LittleEndian(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(LittleEndian(bytes, 20, 2), 1U) << "PCM";
    EXPECT_EQ(LittleEndian(bytes, 22, 2), 1U) << "mono";
    EXPECT_EQ(LittleEndian(bytes, 24, 4), 44100U);
    EXPECT_EQ(LittleEndian(bytes, 28, 4), 88200U) << "bytes per second";
    EXPECT_EQ(LittleEndian(bytes, 32, 2), 2U) << "block size";
    EXPECT_EQ(LittleEndian(bytes, 34, 2), 16U);
    EXPECT_EQ(bytes.substr(36, 4), "data");
    const std::uint32_t dataSize = LittleEndian(bytes, 40, 4);
    // The samples must fill the rest of the file, with no further chunk after them. Six samples
    // make 12 data bytes and a 56-byte file, whose RIFF size is 48.
    EXPECT_EQ(dataSize, bytes.size() - 44);
    std::vector<std::int16_t> samples;
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
        // The narrowing cast restores the sign: 0xFFFF becomes -1.
        samples.push_back(static_cast<std::int16_t>(LittleEndian(bytes, at, 2)));
    }
    return samples;
}

std::set<std::string> FilesUnder(const std::filesystem::path& folder) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.insert(entry.path().filename().string());
    return files;
}

}  // namespace

TEST(SoundgenOutputTest, RegeneratedFilesEqualTheCommittedOnesByteForByte) {
    testing_support::TempDir out;
    ASSERT_EQ(RunSoundgen({out.Path().string()}), 0);
    // The expected names come from the generator's own tables, so a sound added there needs its
    // committed file too.
    std::set<std::string> expected;
    for (const soundgen::Sound& sound : soundgen::Sounds()) expected.insert(sound.name + ".wav");
    for (const soundgen::Sound& sound : soundgen::MusicTracks()) expected.insert(sound.name + ".wav");
    EXPECT_EQ(FilesUnder(out / "Audio"), expected);
    testing_support::ExpectSameFiles(out / "Audio", engine::Resources::ResourcesFolder() / "Audio",
                                     std::vector<std::string>(expected.begin(), expected.end()));
}

// Every clip is short, loud enough without clipping, and starts and ends at silence (no clicks).
TEST(SoundgenOutputTest, CommittedClipsAreShortCleanAndNormalised) {
    const struct {
        const char* name;
        double maxSeconds;
    } cases[] = {{"hit", 0.08}, {"btndown", 0.08}, {"break", 0.2}, {"bomb", 0.5}, {"clear", 0.35}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = engine::Resources::ResourcesFolder() / "Audio" / (std::string(c.name) + ".wav");
        const auto bytes = ReadBytes(file);
        ASSERT_TRUE(bytes.has_value());
        const std::vector<std::int16_t> samples = ReadMonoPcm(*bytes);
        ASSERT_FALSE(samples.empty());
        const double seconds = static_cast<double>(samples.size()) / 44100.0;
        EXPECT_LE(seconds, c.maxSeconds);
        int peak = 0;
        // Widened to int first, because the magnitude of -32768 does not fit in 16 bits.
        for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_NEAR(peak / 32767.0, soundgen::kPeak, 0.001);
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
        // The last ten samples must stay within about one percent of full scale, so the clip fades
        // out instead of being cut to a single zero.
        for (std::size_t i = samples.size() - 10; i < samples.size(); ++i) EXPECT_LT(std::abs(samples[i]), 330) << "tail sample " << i;
        // Most of the energy comes early: the second half is much quieter than the first.
        double firstHalf = 0;
        double secondHalf = 0;
        // Sums the squared samples of each half. With an odd count the middle sample falls in the
        // second half: of five samples, two go to the first.
        for (std::size_t i = 0; i < samples.size(); ++i) {
            (i < samples.size() / 2 ? firstHalf : secondHalf) += static_cast<double>(samples[i]) * samples[i];
        }
        EXPECT_GT(firstHalf, 3 * secondHalf);
        // The engine's own loader must agree with the length computed from the raw samples.
        const auto clip = engine::AudioClip::Load(file.string());
        ASSERT_NE(clip, nullptr);
        EXPECT_NEAR(clip->length(), seconds, 0.001);
    }
}

// Every track is a loop of several seconds: no seam where it wraps, no silent stretch, below the effects.
TEST(SoundgenOutputTest, MusicTracksLoopWithoutASeam) {
    for (const char* name : {"music0", "music1", "music2"}) {
        SCOPED_TRACE(name);
        const auto bytes = ReadBytes(engine::Resources::ResourcesFolder() / "Audio" / (std::string(name) + ".wav"));
        ASSERT_TRUE(bytes.has_value());
        const std::vector<std::int16_t> samples = ReadMonoPcm(*bytes);
        // More than 8 and less than 14 seconds, that is 352800 to 617400 samples. The assertion
        // also guards front() and back() below against an empty track.
        ASSERT_GT(samples.size(), 44100U * 8);
        EXPECT_LT(samples.size(), 44100U * 14);
        int peak = 0;
        for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_NEAR(peak / 32767.0, soundgen::kMusicPeak, 0.001);
        // The step from the last sample to the first is no larger than steps inside the track.
        int largestStep = 0;
        for (std::size_t i = 1; i < samples.size(); ++i)
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
        // Every quarter second carries sound.
        const std::size_t window = 44100 / 4;
        // Windows of 11025 samples lie end to end; a remainder shorter than one window is not
        // checked.
        for (std::size_t start = 0; start + window <= samples.size(); start += window) {
            double energy = 0;
            for (std::size_t i = start; i < start + window; ++i) energy += static_cast<double>(samples[i]) * samples[i];
            // The root mean square must exceed 300, just under one percent of full scale. The
            // message gives a sample index; divide it by 44100 for seconds.
            EXPECT_GT(std::sqrt(energy / window), 300) << "quiet at " << start;
        }
    }
}

TEST(SoundgenOutputTest, WavHeaderDescribesTheSamples) {
    // Covers zero, both signs and both extremes of the range. 258 is 0x0102, so swapped bytes
    // would come back as 513.
    const std::vector<std::int16_t> samples{0, 1, -1, 32767, -32768, 258};
    const std::vector<std::int16_t> back = ReadMonoPcm(soundgen::EncodeWav(samples));
    EXPECT_EQ(back, samples);
}

TEST(SoundgenOutputTest, BadUseAndUnwritableFoldersFail) {
    testing_support::TempDir out;
    // Exit status 2 stands for a missing argument, 1 for an output folder that cannot be used,
    // here because a regular file has its name.
    EXPECT_EQ(RunSoundgen({}), 2);
    std::ofstream(out / "file") << "x";
    EXPECT_EQ(RunSoundgen({(out / "file").string()}), 1);
}
