/*
 * Compresses and inflates whole buffers in memory through zlib, without header or checksum.
 * Compress sizes its output in advance and needs one call, while Decompress cannot know the size
 * and collects it in chunks. The text versions only convert around the byte versions.
 */
#include "engine/net/RawDeflate.h"

#include <zlib.h>

#include <array>

namespace engine {
namespace {

// Negative window bits select the raw format; 15 is the largest window.
constexpr int kRawWindowBits = -15;
constexpr int kMemoryLevel = 8;
constexpr std::size_t kChunkSize = 64 * 1024;

}  // namespace

// An empty result means failure, since even empty input compresses to a short, non-empty stream.
std::vector<std::uint8_t> RawDeflate::Compress(std::span<const std::uint8_t> data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // deflateBound gives the worst-case size, so a single deflate call with Z_FINISH can reach the
    // end of the stream.
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())));
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(result == Z_STREAM_END ? stream.total_out : 0);
    deflateEnd(&stream);
    return out;
}

std::vector<std::uint8_t> RawDeflate::Compress(std::string_view text) {
    return Compress(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<std::uint8_t>> RawDeflate::Decompress(std::span<const std::uint8_t> data) {
    z_stream stream{};
    if (inflateInit2(&stream, kRawWindowBits) != Z_OK) return std::nullopt;
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());

    std::vector<std::uint8_t> out;
    std::array<std::uint8_t, kChunkSize> chunk;
    int result = Z_OK;
    // Each pass refills the same chunk and appends only the part that was written: 150000 bytes
    // need at least three passes, the last adding 18928. Empty input makes inflate return an error
    // at once, which ends the loop.
    while (result == Z_OK) {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        result = inflate(&stream, Z_NO_FLUSH);
        out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
        // Input used up without the end of the stream: truncated.
        if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) result = Z_DATA_ERROR;
    }
    // Input left after the end marker also counts as failure. The result is taken before
    // inflateEnd, which must run on both paths.
    const bool complete = result == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!complete) return std::nullopt;
    return out;
}

std::optional<std::string> RawDeflate::DecompressText(std::span<const std::uint8_t> data) {
    std::optional<std::vector<std::uint8_t>> bytes = Decompress(data);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace engine
