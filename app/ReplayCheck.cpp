/*
 * Forwards characters to the destination and gathers them into lines, comparing each with the
 * replayed file's next line when its newline arrives. Call difference() last, since it closes an
 * unfinished line and reads on in the replayed file.
 */
#include "app/ReplayCheck.hpp"

namespace app {

ReplayCheck::ReplayCheck(std::streambuf& destination, const std::string& replayed)
    : destination_(destination), name_(replayed), replayed_(replayed, std::ios::binary) {}

void ReplayCheck::compareLine() {
    ++lines_;
    // A replayed file that ends early counts as different. After the first difference nothing more
    // is read.
    if (!firstDifference_ && (!std::getline(replayed_, expected_) || expected_ != line_)) firstDifference_ = lines_;
    line_.clear();
}

ReplayCheck::int_type ReplayCheck::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    if (traits_type::eq_int_type(destination_.sputc(ch), traits_type::eof())) return traits_type::eof();
    if (ch == '\n') {
        compareLine();
    } else {
        line_.push_back(ch);
    }
    return c;
}

std::streamsize ReplayCheck::xsputn(const char* s, std::streamsize n) {
    const std::streamsize written = destination_.sputn(s, n);
    // Only what the destination took is compared.
    for (std::streamsize i = 0; i < written; ++i) {
        if (s[i] == '\n') {
            compareLine();
        } else {
            line_.push_back(s[i]);
        }
    }
    return written;
}

int ReplayCheck::sync() {
    return destination_.pubsync();
}

std::optional<std::string> ReplayCheck::difference() {
    if (!firstDifference_ && !line_.empty()) compareLine();
    // Lines left over mean the replay stopped short: after 10 matching lines, the difference is at
    // 11.
    if (!firstDifference_ && std::getline(replayed_, expected_)) firstDifference_ = lines_ + 1;
    if (!firstDifference_) return std::nullopt;
    return "the replay's trace differs from " + name_ + " at line " + std::to_string(*firstDifference_) +
           ": the trace was changed, or this build plays it otherwise";
}

} // namespace app
