/*
 * Checks how a clip learns its length from WAV and Ogg bytes, and how loading refuses input it
 * cannot use. The files are built in memory or in a temporary folder, so no sound assets are
 * needed. Refusals come back as an empty clip plus an error in the log, which the tests read
 * through a LogCapture.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

// The first and last page headers of an Ogg Vorbis stream, enough to carry its length.
std::vector<std::uint8_t> OggHeaderPages(std::uint32_t rate, std::uint64_t samples) {
    std::vector<std::uint8_t> bytes;
    // Appends one page: capture pattern, version and flags, then the granule position with its low
    // byte first. The single segment length is one byte, so a packet must stay below 255 bytes.
    auto page = [&bytes](std::uint64_t granule, const std::vector<std::uint8_t>& packet) {
        bytes.insert(bytes.end(), {'O', 'g', 'g', 'S', 0, 0});
        for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(granule >> (8 * i)));
        bytes.resize(bytes.size() + 12, 0);  // serial, sequence, checksum
        bytes.push_back(1);                  // one segment
        bytes.push_back(static_cast<std::uint8_t>(packet.size()));
        bytes.insert(bytes.end(), packet.begin(), packet.end());
    };
    std::vector<std::uint8_t> identification{1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
    for (int i = 0; i < 4; ++i) identification.push_back(static_cast<std::uint8_t>(rate >> (8 * i)));
    // 30 bytes is the full size of a Vorbis identification header; the bitrates and the remaining
    // fields stay zero.
    identification.resize(30, 0);
    page(0, identification);
    // The last page's granule position is the stream's total sample count, from which the length
    // follows: 176400 / 44100 = 4 s.
    page(samples, std::vector<std::uint8_t>(8, 0));
    return bytes;
}

TEST(AudioClip, LengthComesFromTheFile) {
    testing_support::TempDir dir;
    const std::string wav = (dir / "hit.wav").string();
    const auto bytes = audio_test::SilentWav(22050, 11025);
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // Load opens the file.
    std::ofstream(wav, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const auto clip = engine::AudioClip::Load(wav);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 0.5, 1e-9);
    EXPECT_EQ(clip->name(), wav);
    const auto ogg = engine::AudioClip::FromMemory(OggHeaderPages(44100, 88200 * 2), "music.ogg");
    ASSERT_TRUE(ogg);
    EXPECT_NEAR(ogg->length(), 4.0, 1e-9);
}

TEST(AudioClip, MissingOrForeignFilesAreReported) {
    testing_support::TempDir dir;
    testing_support::LogCapture log;
    EXPECT_FALSE(engine::AudioClip::Load((dir / "none.wav").string()));
    EXPECT_FALSE(engine::AudioClip::FromMemory({'n', 'o', 't', ' ', 'a', 'u', 'd', 'i', 'o'}, "text.txt"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("text.txt", engine::LogLevel::Error));
}

// A clip is read whole: what is not a regular file, or is larger than any clip, is not read.
TEST(AudioClip, OnlyARegularFileOfBoundedSizeIsRead) {
    testing_support::TempDir dir;
    // Opening a pipe for reading normally waits for a writer, and none ever comes here.
    ASSERT_EQ(::mkfifo((dir / "fifo.wav").c_str(), 0600), 0);
    std::ofstream(dir / "huge.wav").flush();
    // One byte past the limit of 64 * 1048576 = 67108864, made by resizing instead of writing the
    // data.
    std::filesystem::resize_file(dir / "huge.wav", (64u << 20) + 1);
    testing_support::LogCapture log;
    for (const char* name : {"fifo.wav", "huge.wav"}) EXPECT_FALSE(engine::AudioClip::Load((dir / name).string())) << name;
    EXPECT_TRUE(log.Contains("fifo.wav\" is not a regular file", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("huge.wav\" is larger than 67108864 bytes", engine::LogLevel::Error));
}

}  // namespace
