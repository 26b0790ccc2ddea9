#include "tests/support/BlackPng.hpp"

#include <array>

namespace testsupport {

namespace {

// Deflate's bit order: values go in least significant bit first, Huffman codes most significant
// bit first.
class BitWriter {
public:
    void value(std::uint32_t bits, int count) {
        for (int i = 0; i < count; ++i)
            put((bits >> i) & 1u);
    }
    void code(std::uint32_t bits, int count) {
        for (int i = count - 1; i >= 0; --i)
            put((bits >> i) & 1u);
    }
    std::string finish() {
        if (used_ > 0) bytes_.push_back(static_cast<char>(pending_));
        pending_ = 0;
        used_ = 0;
        return std::move(bytes_);
    }

private:
    void put(std::uint32_t bit) {
        pending_ |= bit << used_;
        if (++used_ == 8) {
            bytes_.push_back(static_cast<char>(pending_));
            pending_ = 0;
            used_ = 0;
        }
    }

    std::string bytes_;
    std::uint32_t pending_ = 0;
    int used_ = 0;
};

// A zlib stream of `count` zero bytes in one fixed-Huffman block: a literal zero, then copies of
// the longest length (258) one byte back, then literal zeros for what is left.
std::string zeros(std::uint64_t count) {
    BitWriter bits;
    bits.value(1, 1); // the last block
    bits.value(1, 2); // fixed Huffman codes
    constexpr std::uint32_t kLiteralZero = 0x30;
    constexpr std::uint32_t kLength258 = 0xC5; // symbol 285
    std::uint64_t left = count;
    if (left > 0) {
        bits.code(kLiteralZero, 8);
        --left;
    }
    for (; left >= 258; left -= 258) {
        bits.code(kLength258, 8);
        bits.code(0, 5); // distance 1
    }
    for (; left > 0; --left)
        bits.code(kLiteralZero, 8);
    bits.code(0, 7); // end of block
    std::string stream = "\x78\x01" + bits.finish();
    // Adler-32 of zeros: the sum stays 1, the sum of sums counts the bytes.
    const auto adler = static_cast<std::uint32_t>((count % 65521) << 16 | 1u);
    for (int shift = 24; shift >= 0; shift -= 8)
        stream.push_back(static_cast<char>((adler >> shift) & 0xFFu));
    return stream;
}

std::uint32_t crc32(const std::string& bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char byte : bytes)
        c = table[(c ^ static_cast<std::uint8_t>(byte)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void bigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFFu));
}

void chunk(std::string& out, const char* type, const std::string& data) {
    bigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    out += typed;
    bigEndian(out, crc32(typed));
}

} // namespace

std::string blackPng(std::uint32_t width, std::uint32_t height, std::optional<std::uint64_t> inflatedBytes,
                     bool interlaced) {
    std::string header;
    bigEndian(header, width);
    bigEndian(header, height);
    header += std::string{8, 0, 0, 0}; // 8-bit grey, deflate, standard filters
    header.push_back(interlaced ? 1 : 0);
    std::string png = "\x89PNG\r\n\x1a\n";
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", zeros(inflatedBytes.value_or(static_cast<std::uint64_t>(height) * (1u + width))));
    chunk(png, "IEND", "");
    return png;
}

} // namespace testsupport
