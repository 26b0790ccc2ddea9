/*
 * Turns the rows of the keeper and campaign balance runs into two line charts and joins them in
 * one SVG document. Each chart builder walks its rows once, adding one x and one value per series
 * for each row, so the entries at one index belong together. Shares with nothing to divide by stay
 * empty instead of counting as zero. The campaign chart also carries a small table of level
 * settings and bands for the wall.
 */
#include "headless/balance/BalancePlot.hpp"

#include <cstdio>

namespace headless {

namespace {

// Okabe and Ito's palette, which readers with any kind of colour blindness can tell apart.
constexpr const char* kZoneColours[KeeperBalance::ZoneCount] = {"#0072B2", "#E69F00", "#009E73", "#D55E00"};
constexpr const char* kMain = "#222222";
constexpr const char* kSecondary = "#CC79A7";

// No shots or attempts gives no value, since 0 % would read as a measured result. Multiplying by
// 100.0 first makes the division floating point: 3 of 4 gives 75, where integer division would
// give 0.
std::optional<double> percent(int part, int whole) {
    if (whole <= 0) return std::nullopt;
    return 100.0 * part / whole;
}

// Rounds to a whole number, so 19.5 shows as "20".
std::string decimal(float v) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(v));
    return text;
}

} // namespace

LineChart BalancePlot::keeperChart(const std::vector<KeeperBalance::Row>& rows) {
    LineChart chart;
    chart.title = "Keeper: shots saved by keeper level";
    chart.subtitle = "The keeper balance's grid of swipes against each level, by where in the goal they were aimed";
    chart.xLabel = "keeper level";
    chart.yLabel = "shots saved";
    LineChart::Series all{.name = "all shots", .colour = kMain, .values = {}, .emphasised = true, .dashed = false};
    std::vector<LineChart::Series> zones;
    // Series z takes its name, colour and values from zone z, so the palette, the zone enum and
    // the row's zones must keep the same order.
    for (int z = 0; z < KeeperBalance::ZoneCount; ++z)
        zones.push_back({.name = std::string(KeeperBalance::zoneName(static_cast<KeeperBalance::Zone>(z))),
                         .colour = kZoneColours[z],
                         .values = {},
                         .emphasised = false,
                         .dashed = false});
    for (const KeeperBalance::Row& row : rows) {
        chart.xs.push_back(row.level);
        all.values.push_back(percent(row.all.saves, row.all.shots()));
        for (std::size_t z = 0; z < zones.size(); ++z)
            zones[z].values.push_back(percent(row.zones[z].saves, row.zones[z].shots()));
    }
    // The total goes in first, ahead of the zones, once its values are complete.
    chart.series.push_back(all);
    for (LineChart::Series& zone : zones)
        chart.series.push_back(zone);
    return chart;
}

LineChart BalancePlot::campaignChart(const CampaignBalance::Settings& settings,
                                     const std::vector<CampaignBalance::Row>& rows) {
    LineChart chart;
    chart.title = "Campaign: levels won by a kicker of fixed skill";
    char subtitle[200];
    // snprintf cuts the text to fit the buffer if the settings make it longer.
    std::snprintf(subtitle, sizeof subtitle,
                  "Each level played %d times; the kicker misses the point it aims at by %.1f m (standard deviation)",
                  settings.attempts, static_cast<double>(settings.aimError));
    chart.subtitle = subtitle;
    chart.xLabel = "level";
    chart.yLabel = "plays won, kicks scored";
    LineChart::Series won{.name = "levels won", .colour = kMain, .values = {}, .emphasised = true, .dashed = false};
    LineChart::Series scored{
        .name = "kicks that scored", .colour = kSecondary, .values = {}, .emphasised = false, .dashed = true};
    LineChart::Row goals{"goals", {}};
    LineChart::Row kicks{"kicks", {}};
    LineChart::Row distance{"metres out", {}};
    LineChart::Row keeper{"keeper", {}};
    for (const CampaignBalance::Row& row : rows) {
        const int level = row.level + 1; // as the level buttons show it
        chart.xs.push_back(level);
        // The two lines have different wholes: wins are out of plays of the level, goals out of
        // all shots taken in them.
        won.values.push_back(percent(row.wins, row.attempts));
        scored.values.push_back(percent(row.scored, row.shots));
        goals.cells.push_back(std::to_string(row.setting.goals));
        kicks.cells.push_back(std::to_string(row.setting.kicks));
        // The midpoint of the level's distance range: 16 and 23 give 19.5.
        distance.cells.push_back(decimal(0.5f * (row.setting.nearest + row.setting.farthest)));
        keeper.cells.push_back(std::to_string(row.setting.keeper));
        // Runs of levels with the wall up, one band each.
        if (row.setting.wall) {
            // A band grows only when it ended at the level just before, so the rows must come in
            // ascending level order. Walls at levels 4, 5 and 7 give the bands 4 to 5 and 7 to 7.
            if (!chart.bands.empty() && chart.bands.back().last == level - 1)
                chart.bands.back().last = level;
            else
                chart.bands.push_back({level, level, "wall up"});
        }
    }
    // These lists copy the series and table rows, so they are filled only after the loop has added
    // every value.
    chart.series = {won, scored};
    chart.rows = {goals, kicks, distance, keeper};
    return chart;
}

std::string BalancePlot::svg(const std::vector<KeeperBalance::Row>& keeper, const CampaignBalance::Settings& settings,
                             const std::vector<CampaignBalance::Row>& campaign) {
    return svgDocument({keeperChart(keeper), campaignChart(settings, campaign)});
}

} // namespace headless
