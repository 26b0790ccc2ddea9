#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// A calendar date of the daily challenge, always written "YYYY-MM-DD" (years 2000 to 9999). The
// challenge's seed is a fixed hash of that text, so it is the same on every machine and build.
class DailyDate {
public:
    static constexpr int kFirstYear = 2000;
    static constexpr int kLastYear = 9999;

    // What a date must be, as a refusal says it.
    static constexpr const char* kForm = "a date YYYY-MM-DD from 2000 to 9999";

    // The date a text names exactly; none for any other text (another form, a day the calendar
    // lacks, a year out of range).
    static std::optional<DailyDate> parse(std::string_view text);
    // Today by the real clock, in UTC, so that every player shares the date whatever their zone.
    static DailyDate today();

    int year() const { return year_; }
    int month() const { return month_; }
    int day() const { return day_; }
    std::string text() const;
    // 64-bit FNV-1a of text(): the daily draw's seed.
    std::uint64_t seed() const;

    bool operator==(const DailyDate&) const = default;

private:
    DailyDate(int year, int month, int day) : year_(year), month_(month), day_(day) {}

    int year_;
    int month_;
    int day_;
};

} // namespace game
