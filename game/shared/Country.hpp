#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// National team whose uniform the wall players wear. The member names build resource paths.
enum class Country : int32_t {
    Brazil,
    Croatia,
    Mexico,
    Cameroon,
    Spain,
    Netherlands,
    Chile,
    Australia,
    Colombia,
    Greece,
    CoteDivoire,
    Japan,
    Uruguay,
    CostaRica,
    England,
    Italy,
    Switzerland,
    Ecuador,
    France,
    Honduras,
    Argentina,
    BosniaAndHerzegovina,
    Iran,
    Nigeria,
    Germany,
    Portugal,
    Ghana,
    USA,
    Belgium,
    Algeria,
    Russia,
    Korea,
    None
};

constexpr int kCountryCount = 33; // including None

std::string_view countryName(Country country);
std::optional<Country> countryFromName(std::string_view name);

} // namespace game
