/*
 * Makes arbitrary bytes fit for a message on one line. escaped walks the text, asks sequenceLength
 * whether a well-formed UTF-8 character starts at each position, and copies or escapes it until
 * the limit is reached. quoted also escapes quotes and backslashes; oneLine leaves them alone.
 */
#include "scenes/data/MessageText.hpp"

#include <cstdint>
#include <cstdio>

namespace scenes {

namespace {

// Length of the well-formed UTF-8 sequence at text[at], or 0 when the bytes there are not one.
std::size_t sequenceLength(std::string_view text, std::size_t at, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    std::size_t length = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    // Each following byte must have the form 10xxxxxx and adds six bits: E2 82 AC gives 0x2, then
    // 0x82, then 0x20AC. C0 AF gives 0x2F, below the lowest value for two bytes, and is refused
    // after the loop.
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms, surrogates and code points past Unicode are not UTF-8.
    if (code < lowest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
    return length;
}

std::string hexEscape(const char* format, unsigned value) {
    char buffer[12];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string escaped(std::string_view text, std::size_t limit, bool quotes) {
    std::string out;
    // The limit counts bytes of output, escapes included, and the dots come on top: with limit 5,
    // "ab", a newline and "cd" become ab\nc... with the newline as two characters.
    for (std::size_t at = 0; at < text.size();) {
        char32_t code = 0;
        const std::size_t length = sequenceLength(text, at, code);
        std::string piece;
        if (length == 0) {
            piece = hexEscape("\\x%02X", static_cast<std::uint8_t>(text[at]));
        } else if (code == '\n') {
            piece = "\\n";
        } else if (code == '\r') {
            piece = "\\r";
        } else if (code == '\t') {
            piece = "\\t";
        } else if (code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029) {
            // Control characters and the separators U+2028 and U+2029 could break the line, so
            // they appear as their code.
            piece = hexEscape("\\u%04X", static_cast<unsigned>(code));
        } else if (quotes && (code == '"' || code == '\\')) {
            piece = std::string("\\") + static_cast<char>(code);
        } else {
            piece = text.substr(at, length);
        }
        // Cut between characters, never inside one or inside an escape.
        if (out.size() + piece.size() > limit) return out + "...";
        out += piece;
        // A bad byte moves on by one only, so a valid character right after it is still
        // recognised.
        at += length == 0 ? 1 : length;
    }
    return out;
}

} // namespace

std::string MessageText::quoted(std::string_view name) {
    return "\"" + escaped(name, kNameBytes, true) + "\"";
}

std::string MessageText::oneLine(std::string_view text, std::size_t limit) {
    return escaped(text, limit, false);
}

} // namespace scenes
