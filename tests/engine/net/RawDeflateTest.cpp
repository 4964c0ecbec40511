#include "engine/net/RawDeflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

namespace {

using engine::RawDeflate;

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(RawDeflateTest, RoundTripsEmptyTextBinaryAndLargeInput) {
    std::vector<std::uint8_t> random(200'000);
    std::mt19937 generator(7);
    for (auto& byte : random) byte = static_cast<std::uint8_t>(generator());
    const std::vector<std::vector<std::uint8_t>> inputs = {
        {}, Bytes(R"({"P":{"logs":[],"time":1}})"), Bytes(std::string(1 << 20, 'a')), random, Bytes("中文 text")};
    for (const auto& input : inputs) {
        const auto compressed = RawDeflate::Compress(input);
        ASSERT_FALSE(compressed.empty());
        EXPECT_EQ(RawDeflate::Decompress(compressed), input) << input.size() << " bytes";
    }
}

TEST(RawDeflateTest, OutputIsARawStreamThatZlibReadsWithNegativeWindowBits) {
    const std::string text = "raw deflate, no header, no checksum";
    const auto compressed = RawDeflate::Compress(text);
    // A zlib header would start with 0x78; a raw stream carries no header at all.
    EXPECT_NE(compressed.front(), 0x78);

    z_stream stream{};
    ASSERT_EQ(inflateInit2(&stream, -15), Z_OK);
    std::string out(text.size() + 16, '\0');
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    inflateEnd(&stream);
    EXPECT_EQ(out, text);
}

TEST(RawDeflateTest, DamagedTruncatedOrPaddedInputGivesNone) {
    const auto good = RawDeflate::Compress(std::string(5000, 'z') + "tail");
    auto truncated = good;
    truncated.resize(good.size() / 2);
    auto padded = good;
    padded.push_back(0x00);
    const std::vector<std::vector<std::uint8_t>> bad = {{}, {0xff, 0xff, 0xff}, truncated, padded, Bytes("plain text")};
    for (const auto& input : bad) EXPECT_EQ(RawDeflate::Decompress(input), std::nullopt) << input.size() << " bytes";
}

TEST(RawDeflateTest, TextFormsMatchTheByteForms) {
    EXPECT_EQ(RawDeflate::DecompressText(RawDeflate::Compress("héllo")), "héllo");
    EXPECT_EQ(RawDeflate::DecompressText(Bytes("nope")), std::nullopt);
}

}  // namespace
