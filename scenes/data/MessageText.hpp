#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace scenes {

// Text from outside (file names, names in a file, a parser's excerpt) made fit for a one-line
// message: control characters, line separators and bytes that are not UTF-8 are escaped, and
// long text is cut, so a hostile name can neither break the line nor flood it.
class MessageText {
public:
    static constexpr std::size_t kNameBytes = 80;
    static constexpr std::size_t kLineBytes = 1000;

    // The name in double quotes, its quotes and backslashes escaped too, cut after kNameBytes.
    static std::string quoted(std::string_view name);
    // The text on one line, cut after `limit` bytes.
    static std::string oneLine(std::string_view text, std::size_t limit = kLineBytes);
};

} // namespace scenes
