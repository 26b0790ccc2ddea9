/*
 * Pins country and area names to their enum numbers by sampling a few values and converting in
 * both directions.
 */
#include "game/shared/Area.hpp"
#include "game/shared/Country.hpp"

#include <gtest/gtest.h>

using game::Country;

// Uniform resource paths are built from these names, so the numbering and spelling must hold.
TEST(Vocabulary, CountryNamesMatchTheirNumbersAndRoundTrip) {
    // None is an ordinary entry here: 32 gives "None" and "None" gives 32.
    const std::pair<int, std::string_view> samples[] = {
        {0, "Brazil"}, {10, "CoteDivoire"}, {13, "CostaRica"}, {21, "BosniaAndHerzegovina"},
        {27, "USA"},   {31, "Korea"},       {32, "None"}};
    for (const auto& [number, name] : samples) {
        EXPECT_EQ(game::countryName(static_cast<Country>(number)), name);
        EXPECT_EQ(game::countryFromName(name), static_cast<Country>(number));
    }
    // An unknown name yields an empty optional, not Country::None.
    EXPECT_FALSE(game::countryFromName("Atlantis").has_value());
    EXPECT_EQ(game::areaName(game::Area::CornerLeft), "CornerLeft");
    EXPECT_EQ(static_cast<int>(game::Area::None), 6);
}
