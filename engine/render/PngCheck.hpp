#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

// Looks at a PNG before it is decoded: its header's size against the limits, and its image data
// inflated into a buffer of exactly the size the header implies, so that neither a huge header nor
// data that inflates past its header sets aside more than the limits allow.
class PngCheck {
public:
    // The reason the bytes must not be decoded, or nothing.
    static std::optional<std::string> refusal(std::span<const std::uint8_t> bytes, int maxSide,
                                              std::size_t maxDecodedBytes);
};

} // namespace engine
