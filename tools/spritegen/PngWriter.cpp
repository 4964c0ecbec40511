/*
 * Encodes pixels as a PNG in memory and writes byte strings to disk. EncodePng checks the size,
 * has FilteredRows turn the pixels into filtered scanlines, deflates those with zlib and wraps the
 * result in chunks. Encoding and writing are independent, and they report failure differently:
 * EncodePng throws, WriteFileBytes returns false.
 */
#include "tools/spritegen/PngWriter.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace spritegen {
namespace {

// Most significant byte first, as PNG demands, whatever the byte order of the machine: 96 becomes
// 00 00 00 60 in hex.
void AppendUint32(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>((value >> 24) & 0xFF));
    out.push_back(static_cast<char>((value >> 16) & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
    out.push_back(static_cast<char>(value & 0xFF));
}

// The length counts the data alone, while the checksum covers type and data. Taking the type as an
// array of five chars makes the compiler reject a literal that is not four letters long.
void AppendChunk(std::string& out, const char (&type)[5], const std::string& data) {
    AppendUint32(out, static_cast<std::uint32_t>(data.size()));
    // An offset, not a pointer, because the appends below may move the string's buffer.
    const std::size_t typeAt = out.size();
    out.append(type, 4);
    out += data;
    const auto* crcStart = reinterpret_cast<const Bytef*>(out.data() + typeAt);
    AppendUint32(out, static_cast<std::uint32_t>(crc32(0L, crcStart, static_cast<uInt>(data.size() + 4))));
}

// Picks the neighbour nearest to left + up - upLeft. For 10, 20 and 10 the estimate is 20, so up
// wins. Ties must go to left, then up, since a decoder repeats the same choice.
[[nodiscard]] int Paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return left;
    return toUp <= toUpLeft ? up : upLeft;
}

// Scanlines each led by its filter byte; every row takes the filter with the smallest sum of
// absolute residues, the usual heuristic for a small file.
[[nodiscard]] std::vector<std::uint8_t> FilteredRows(int width, int height, std::span<const std::uint8_t> rgba) {
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> out;
    out.reserve((stride + 1) * static_cast<std::size_t>(height));
    std::vector<std::uint8_t> candidate(stride);
    std::vector<std::uint8_t> best(stride);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba.data() + stride * static_cast<std::size_t>(y);
        const std::uint8_t* above = y > 0 ? row - stride : nullptr;
        // A negative score means nothing has been tried yet, so filter 0 is taken first. Later
        // filters must be strictly better, which leaves ties with the lower number.
        long bestScore = -1;
        std::uint8_t bestFilter = 0;
        for (std::uint8_t filter = 0; filter <= 4; ++filter) {
            long score = 0;
            for (std::size_t i = 0; i < stride; ++i) {
                // Four bytes back is the same channel of the previous pixel. Neighbours outside
                // the picture count as 0, and predictions use the original bytes, which a decoder
                // has restored by then.
                const int left = i >= 4 ? row[i - 4] : 0;
                const int up = above ? above[i] : 0;
                const int upLeft = (above && i >= 4) ? above[i - 4] : 0;
                int predicted = 0;
                switch (filter) {
                    case 1: predicted = left; break;
                    case 2: predicted = up; break;
                    case 3: predicted = (left + up) / 2; break;
                    case 4: predicted = Paeth(left, up, upLeft); break;
                    default: break;
                }
                // The difference wraps modulo 256: 5 - 10 is stored as 251 and scored as 5, and
                // the decoder's addition wraps back to 5.
                const auto residue = static_cast<std::uint8_t>(row[i] - predicted);
                candidate[i] = residue;
                score += residue < 128 ? residue : 256 - residue;
            }
            if (bestScore < 0 || score < bestScore) {
                bestScore = score;
                bestFilter = filter;
                // Swapping keeps the winner without a copy; the next filter overwrites every byte
                // of the old buffer.
                best.swap(candidate);
            }
        }
        out.push_back(bestFilter);
        out.insert(out.end(), best.begin(), best.end());
    }
    return out;
}

}  // namespace

std::string EncodePng(int width, int height, std::span<const std::uint8_t> rgba) {
    // FilteredRows reads the span without checks of its own, so a wrong size has to be refused
    // here. The casts make the product size_t arithmetic rather than int.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        throw std::invalid_argument("EncodePng: pixel count does not match the size");
    }
    const std::vector<std::uint8_t> raw = FilteredRows(width, height, rgba);
    // Passed in as the buffer's capacity and set by compress2 to the length really used, hence the
    // resize afterwards.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("EncodePng: deflate failed");
    }
    packed.resize(packedSize);

    std::string header;
    AppendUint32(header, static_cast<std::uint32_t>(width));
    AppendUint32(header, static_cast<std::uint32_t>(height));
    // Built from a list of chars because a string literal would end at the first zero byte.
    header += std::string{'\x08', '\x06', '\x00', '\x00', '\x00'};  // 8 bits, RGBA, deflate, standard filters, no interlace

    std::string png = "\x89PNG\r\n\x1a\n";
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", {});
    return png;
}

bool WriteFileBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing before the test brings out errors still held in the buffer. A file that failed to
    // open also ends here as false.
    return static_cast<bool>(out.flush());
}

}  // namespace spritegen
