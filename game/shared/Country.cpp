/*
 * Converts between countries and their names through one table, where a name's position is its
 * country's number. Both directions read that table, so they cannot disagree with each other.
 */
#include "game/shared/Country.hpp"

#include <array>

namespace game {

namespace {
// The order must match the enumerators in Country: Spain is enumerator 4 and its name sits at
// index 4. Inserting a country in only one of the two places shifts every later name.
constexpr std::array<std::string_view, kCountryCount> kNames{"Brazil",      "Croatia",
                                                             "Mexico",      "Cameroon",
                                                             "Spain",       "Netherlands",
                                                             "Chile",       "Australia",
                                                             "Colombia",    "Greece",
                                                             "CoteDivoire", "Japan",
                                                             "Uruguay",     "CostaRica",
                                                             "England",     "Italy",
                                                             "Switzerland", "Ecuador",
                                                             "France",      "Honduras",
                                                             "Argentina",   "BosniaAndHerzegovina",
                                                             "Iran",        "Nigeria",
                                                             "Germany",     "Portugal",
                                                             "Ghana",       "USA",
                                                             "Belgium",     "Algeria",
                                                             "Russia",      "Korea",
                                                             "None"};
} // namespace

// The cast to an unsigned index turns a negative value into a huge one, so the single upper-bound
// test covers both ends.
std::string_view countryName(Country country) {
    const auto index = static_cast<std::size_t>(country);
    return index < kNames.size() ? kNames[index] : "None";
}

// The match is exact, including case. "None" is an entry and yields Country::None, while an
// unknown name yields nullopt.
std::optional<Country> countryFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Country>(i);
    return std::nullopt;
}

} // namespace game
