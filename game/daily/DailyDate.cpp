/*
 * Turns text or the system clock into a checked calendar date, and the date back into fixed-width
 * text. The seed is hashed from that text, so any change to the format changes every date's draw
 * as well as its store key.
 */
#include "game/daily/DailyDate.hpp"

#include <chrono>
#include <cstdio>

namespace game {

namespace {

constexpr int kLength = 10; // YYYY-MM-DD

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The caller must have checked the range and that it holds digits; at most four are read, so the
// int can't overflow.
int digits(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

} // namespace

std::optional<DailyDate> DailyDate::parse(std::string_view text) {
    // The length is tested first, so the fixed indexes below stay within the text.
    if (text.size() != kLength || text[4] != '-' || text[7] != '-') return std::nullopt;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!isDigit(text[i])) return std::nullopt;
    const int year = digits(text, 0, 4);
    const int month = digits(text, 5, 2);
    const int day = digits(text, 8, 2);
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // ok() refuses days such as 2023-02-29. No upper year test is needed, as four digits end at
    // 9999.
    if (year < kFirstYear || !date.ok()) return std::nullopt;
    return DailyDate(year, month, day);
}

DailyDate DailyDate::today() {
    const auto now = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const std::chrono::year_month_day date{now};
    const int year = static_cast<int>(date.year());
    // A clock set outside the dates the challenge names plays the nearest one.
    if (year < kFirstYear) return DailyDate(kFirstYear, 1, 1);
    if (year > kLastYear) return DailyDate(kLastYear, 12, 31);
    return DailyDate(year, static_cast<int>(static_cast<unsigned>(date.month())),
                     static_cast<int>(static_cast<unsigned>(date.day())));
}

std::string DailyDate::text() const {
    char out[16];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d", year_, month_, day_);
    return out;
}

std::uint64_t DailyDate::seed() const {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : text()) {
        // The cast keeps a negative char from spreading its sign through the upper bits.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

} // namespace game
