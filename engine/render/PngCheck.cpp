/*
 * Decides from a file's raw bytes whether a PNG may go on to the full decoder. The tests run from
 * cheap to costly: signature, header fields, side and pixel limits, a walk over the chunks, and at
 * last a trial inflate of the gathered image data. The first test that fails ends the run with its
 * reason as text. The helpers read header fields and work out how many bytes the image data should
 * inflate to; nothing is kept between calls.
 */
#include "engine/render/PngCheck.hpp"

#include "engine/core/FileBytes.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <stb/stb_image.h>
#include <string_view>
#include <vector>

namespace engine {

namespace {

// The first chunk follows directly, so the size of this array is also that chunk's offset.
constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// PNG stores its integers with the high byte first: 00 00 01 02 reads as 258. The caller must have
// checked that at + 3 lies inside the span.
std::uint32_t readBig(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | static_cast<std::uint32_t>(bytes[at + 3]);
}

bool isType(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view type) {
    for (std::size_t i = 0; i < 4; ++i)
        if (bytes[at + i] != static_cast<std::uint8_t>(type[i])) return false;
    return true;
}

// Samples a pixel for each colour type, or 0 for a type PNG does not define.
int samplesPerPixel(std::uint8_t colourType) {
    switch (colourType) {
    case 0:
        return 1; // grey
    case 2:
        return 3; // RGB
    case 3:
        return 1; // palette index
    case 4:
        return 2; // grey and alpha
    case 6:
        return 4; // RGBA
    default:
        return 0;
    }
}

// The filtered rows of one image (or pass): a filter byte and the packed samples of each row.
std::uint64_t rowsBytes(std::uint64_t width, std::uint64_t height, std::uint64_t bitsPerPixel) {
    // An interlaced pass without columns has no rows in the stream, not even their filter bytes,
    // so it must count as 0 and not as height.
    if (width == 0 || height == 0) return 0;
    // Packed rows are rounded up to whole bytes: 10 pixels of 1 bit take (10 + 7) / 8 = 2 bytes, 3
    // with the filter byte.
    return height * (1 + (width * bitsPerPixel + 7) / 8);
}

// What the image data inflates to: the whole image, or the seven passes of an interlaced one.
std::uint64_t inflatedBytes(std::uint32_t width, std::uint32_t height, std::uint64_t bitsPerPixel, bool interlaced) {
    if (!interlaced) return rowsBytes(width, height, bitsPerPixel);
    struct Pass {
        std::uint32_t x0, y0, dx, dy;
    };
    // A pass starts at column x0 and row y0 and takes every dx-th column and dy-th row from there.
    constexpr std::array<Pass, 7> kAdam7{
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    std::uint64_t total = 0;
    for (const Pass& p : kAdam7) {
        // The comparison comes first because the unsigned subtraction would wrap. At width 5 the
        // second pass has (5 - 4 + 7) / 8 = 1 column; at width 4 it has none.
        const std::uint64_t columns = width > p.x0 ? (width - p.x0 + p.dx - 1) / p.dx : 0;
        const std::uint64_t rows = height > p.y0 ? (height - p.y0 + p.dy - 1) / p.dy : 0;
        total += rowsBytes(columns, rows, bitsPerPixel);
    }
    return total;
}

} // namespace

std::optional<std::string> PngCheck::refusal(std::span<const std::uint8_t> bytes, int maxSide,
                                             std::size_t maxDecodedBytes) {
    if (bytes.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()))
        return std::string("not a PNG");
    std::size_t at = kSignature.size();
    // The 25 bytes are the length and type (8), the header fields (13) and the checksum (4). The
    // size is tested first, which keeps the reads after it inside the span.
    if (bytes.size() - at < 8 + 13 + 4 || !isType(bytes, at + 4, "IHDR") || readBig(bytes, at) != 13)
        return std::string("no IHDR header first");
    const std::uint32_t width = readBig(bytes, at + 8);
    const std::uint32_t height = readBig(bytes, at + 12);
    const std::uint8_t depth = bytes[at + 16];
    const std::uint8_t colourType = bytes[at + 17];
    const bool interlaced = bytes[at + 20] == 1;
    const std::string size = std::to_string(width) + " x " + std::to_string(height) + " px";
    if (width == 0 || height == 0) return size + ", an empty image";
    if (width > static_cast<std::uint32_t>(maxSide) || height > static_cast<std::uint32_t>(maxSide))
        return size + ", a side over the " + std::to_string(maxSide) + " px limit";
    // Four bytes a pixel whatever the file's own format, as the pixels are decoded to RGBA. The
    // product is made in 64 bits: 65536 x 65536 would wrap to 0 in 32.
    const std::uint64_t decoded = std::uint64_t{width} * height * 4;
    if (decoded > maxDecodedBytes)
        return size + " decode to " + FileBytes::mebibytes(decoded) + ", over the " +
               FileBytes::mebibytes(maxDecodedBytes) + " limit";
    const int samples = samplesPerPixel(colourType);
    if (samples == 0 || (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16))
        return "colour type " + std::to_string(colourType) + " at " + std::to_string(depth) + " bits";

    // The image data may come in any number of chunks; it is one zlib stream.
    std::vector<std::uint8_t> data;
    bool ended = false;
    // Each turn proves that 12 + length bytes are left before stepping over them, so at never
    // passes the end and the subtractions cannot wrap.
    for (at += 8 + 13 + 4; !ended;) {
        if (bytes.size() - at < 12) return std::string("no IEND chunk");
        const std::size_t length = readBig(bytes, at);
        // The 12 bytes are the length, type and checksum around the chunk's data.
        if (length > bytes.size() - at - 12) return std::string("a chunk runs past the end of the file");
        if (isType(bytes, at + 4, "IDAT"))
            data.insert(data.end(), bytes.begin() + at + 8, bytes.begin() + at + 8 + length);
        ended = isType(bytes, at + 4, "IEND");
        at += 12 + length;
    }
    if (data.empty()) return std::string("no image data");
    // The inflater takes its sizes as int.
    if (data.size() > static_cast<std::size_t>(INT_MAX)) return std::string("image data over 2 GB");
    // Inflated into exactly what the header implies: data that would grow past it stops there.
    const std::uint64_t expected = inflatedBytes(width, height, std::uint64_t{depth} * samples, interlaced);
    std::vector<char> inflated(expected);
    const int got = stbi_zlib_decode_buffer(inflated.data(), static_cast<int>(inflated.size()),
                                            reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size()));
    // A negative result stands for a broken stream as well as for a full buffer, so the message
    // names both.
    if (got < 0)
        return "its image data is corrupt or inflates past the " + std::to_string(expected) + " bytes " + size +
               " need";
    return std::nullopt;
}

} // namespace engine
