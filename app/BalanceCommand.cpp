/*
 * Plays one of the headless balance simulations and reports its counts as a text table on standard
 * output and, when a file is named, as JSON, CSV or an SVG plot. runBalanceCommand checks and
 * opens the output file before anything is played, so a bad path fails at once. While the games
 * run, a log sink gathers their warnings, which are printed after the table. The helpers above it
 * turn settings and result rows into strings and touch neither the file nor the console. The table
 * and the file text are thus both complete before the first byte of either is written.
 */
#include "app/BalanceCommand.hpp"

#include "app/OutputPath.hpp"
#include "engine/core/Log.hpp"
#include "headless/balance/BalancePlot.hpp"
#include "headless/balance/CampaignBalance.hpp"
#include "headless/balance/HumanKeeperBalance.hpp"
#include "headless/balance/KeeperBalance.hpp"
#include "headless/balance/StrikerBalance.hpp"
#include "headless/jobs/JobPool.hpp"
#include "scenes/data/MessageText.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <sstream>

namespace app {

namespace {

using headless::HumanKeeperBalance;
using headless::KeeperBalance;
using headless::StrikerBalance;

// Rounds to the nearest whole percent by adding half the divisor before the integer division: 2 of
// 3 gives (200 + 1) / 3 = 67 and 1 of 3 gives 101 / 3 = 33. A whole of zero gives 0, so a row
// without shots prints 0% instead of dividing by zero. The product 100 * part must fit in an int.
int percent(int part, int whole) {
    return whole > 0 ? (100 * part + whole / 2) / whole : 0;
}

// The heading's column names are fixed text while the cells follow the order of row.zones and
// row.halves, so a change in the order or number of zones must be made in the heading too.
std::string table(const KeeperBalance::Grid& grid, const std::vector<KeeperBalance::Row>& rows) {
    std::ostringstream out;
    const std::size_t perLevel = grid.spots.size() * grid.across.size() * grid.heights.size();
    out << "Keeper balance: " << perLevel << " shots a level from " << grid.spots.size() << " ball spots (seed "
        << grid.seed << "); saves by zone and by half of the goal (left is -x) as saved/shots\n";
    // One buffer serves every line of the table. snprintf cuts a longer text short instead of
    // overrunning it, which would also lose the newline at its end.
    char line[160];
    std::snprintf(line, sizeof line, "%5s %6s %6s %6s %6s  %-9s %-9s %-9s %-9s %-9s %-9s\n", "level", "goals", "saves",
                  "misses", "saved", "centre", "side", "top", "corner", "left", "right");
    out << line;
    for (const KeeperBalance::Row& row : rows) {
        // The widths repeat those of the heading: five digits and the percent sign fill its
        // six-character "saved" column, and the trailing space joins the leading one of the first
        // cell to make its gap of two.
        std::snprintf(line, sizeof line, "%5d %6d %6d %6d %5d%% ", row.level, row.all.goals, row.all.saves,
                      row.all.misses, percent(row.all.saves, row.all.shots()));
        out << line;
        // Reuses the row's buffer, so the start of the row has to be streamed out before the first
        // cell is formatted.
        const auto cell = [&](const KeeperBalance::Tally& t) {
            const std::string text = std::to_string(t.saves) + "/" + std::to_string(t.shots());
            std::snprintf(line, sizeof line, " %-9s", text.c_str());
            out << line;
        };
        for (const KeeperBalance::Tally& zone : row.zones)
            cell(zone);
        for (const KeeperBalance::Tally& half : row.halves)
            cell(half);
        out << '\n';
    }
    return out.str();
}

// Grid coordinates as written in the grid (3.1, not 3.0999999).
double metres(float v) {
    // Widening 3.1f to double gives about 3.0999999; times 1000 and rounded that is 3100, and
    // divided again 3.1. Three decimals survive, and the same rounding serves curve levels and
    // difficulties, which are not lengths.
    return std::round(static_cast<double>(v) * 1000.0) / 1000.0;
}

// Braced pairs that start with a string become a JSON object, and ordered_json keeps them in this
// order where plain json would sort the keys by name.
nlohmann::ordered_json tallyJson(const KeeperBalance::Tally& t) {
    return {{"shots", t.shots()}, {"goals", t.goals}, {"saves", t.saves}, {"misses", t.misses}};
}

std::string keeperJson(const KeeperBalance::Grid& grid, const std::vector<KeeperBalance::Row>& rows) {
    nlohmann::ordered_json spots = nlohmann::ordered_json::array();
    // Two numbers in braces become an array of x and y, since an object member would need a string
    // first.
    for (const auto& s : grid.spots)
        spots.push_back({metres(s.x), metres(s.y)});
    nlohmann::ordered_json across = nlohmann::ordered_json::array();
    for (float x : grid.across)
        across.push_back(metres(x));
    nlohmann::ordered_json heights = nlohmann::ordered_json::array();
    for (float y : grid.heights)
        heights.push_back(metres(y));
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (const KeeperBalance::Row& row : rows) {
        nlohmann::ordered_json line{{"level", row.level}};
        // Merges the totals into the level's own object, so shots, goals, saves and misses stand
        // beside "level" while the zones and halves are nested below it.
        line.update(tallyJson(row.all));
        nlohmann::ordered_json zones = nlohmann::ordered_json::object();
        // The enum value doubles as the index into row.zones, which holds only while the zones are
        // numbered from 0 without gaps. The halves below rely on the same.
        for (int z = 0; z < KeeperBalance::ZoneCount; ++z) {
            const auto zone = static_cast<KeeperBalance::Zone>(z);
            zones[std::string(KeeperBalance::zoneName(zone))] = tallyJson(row.zones[static_cast<std::size_t>(z)]);
        }
        line["zones"] = zones;
        nlohmann::ordered_json halves = nlohmann::ordered_json::object();
        for (int h = 0; h < KeeperBalance::HalfCount; ++h) {
            const auto half = static_cast<KeeperBalance::Half>(h);
            halves[std::string(KeeperBalance::halfName(half))] = tallyJson(row.halves[static_cast<std::size_t>(h)]);
        }
        line["halves"] = halves;
        levels.push_back(line);
    }
    const nlohmann::ordered_json root{
        {"grid", {{"seed", grid.seed}, {"spots", spots}, {"across", across}, {"heights", heights}}},
        {"levels", levels}};
    return root.dump(2) + "\n";
}

// The heading and the rows are built by separate loops that must agree: the totals first, then
// each zone, then each half, with shots, goals, saves and misses in that order within each group.
// A field added to one loop alone would shift every later column.
std::string csv(const std::vector<KeeperBalance::Row>& rows) {
    std::ostringstream out;
    out << "level,shots,goals,saves,misses";
    for (int z = 0; z < KeeperBalance::ZoneCount; ++z) {
        // A copy of the name is needed because its spaces are replaced by underscores, which keeps
        // the column names single words.
        std::string name(KeeperBalance::zoneName(static_cast<KeeperBalance::Zone>(z)));
        for (char& c : name)
            if (c == ' ') c = '_';
        for (const char* field : {"shots", "goals", "saves", "misses"})
            out << ',' << name << '_' << field;
    }
    for (int h = 0; h < KeeperBalance::HalfCount; ++h) {
        const std::string_view name = KeeperBalance::halfName(static_cast<KeeperBalance::Half>(h));
        for (const char* field : {"shots", "goals", "saves", "misses"})
            out << ',' << name << '_' << field;
    }
    out << '\n';
    for (const KeeperBalance::Row& row : rows) {
        out << row.level << ',' << row.all.shots() << ',' << row.all.goals << ',' << row.all.saves << ','
            << row.all.misses;
        // Spans give the two arrays one common type whatever their lengths, so a single loop can
        // write the zones and then the halves, in the heading's order.
        for (const auto& tallies :
             {std::span<const KeeperBalance::Tally>(row.zones), std::span<const KeeperBalance::Tally>(row.halves)})
            for (const KeeperBalance::Tally& t : tallies)
                out << ',' << t.shots() << ',' << t.goals << ',' << t.saves << ',' << t.misses;
        out << '\n';
    }
    return out.str();
}

// One zone's or one setting's outcomes: goals/saves/misses/blocks.
std::string cell(const StrikerBalance::Tally& t) {
    return std::to_string(t.goals) + "/" + std::to_string(t.saves) + "/" + std::to_string(t.misses) + "/" +
           std::to_string(t.blocks);
}

// Writes three parts: one line for each setting played, the same shots summed by wall and keeper
// level, and the check for balls that went through a body.
std::string strikerTable(const StrikerBalance::Settings& settings, const StrikerBalance::Report& report) {
    std::ostringstream out;
    out << "Striker balance: " << settings.shotsPerSetting() << " computer shots a setting from "
        << settings.spots.size() << " ball spots (" << settings.shotsPerSpot << " seeds each from " << settings.seed
        << "); by the zone each path ends in, as goals/saves/misses/blocks\n";
    char line[200];
    std::snprintf(line, sizeof line, "%4s %5s %5s %4s %6s %6s %6s %6s %6s  %-11s %-11s %-11s %-11s\n", "wall", "level",
                  "curve", "diff", "goals", "saves", "misses", "blocks", "scored", "centre", "side", "top", "corner");
    out << line;
    for (const StrikerBalance::Row& row : report.rows) {
        // The percentage here is the share of shots that were goals, the striker's success,
        // whereas the keeper's table shows the share saved.
        std::snprintf(line, sizeof line, "%4s %5d %5.1f %4.1f %6d %6d %6d %6d %5d%% ", row.wall ? "up" : "down",
                      row.level, static_cast<double>(row.curveLevel), static_cast<double>(row.difficulty),
                      row.all.goals, row.all.saves, row.all.misses, row.all.blocks,
                      percent(row.all.goals, row.all.shots()));
        out << line;
        for (const StrikerBalance::Tally& zone : row.zones) {
            std::snprintf(line, sizeof line, " %-11s", cell(zone).c_str());
            out << line;
        }
        out << '\n';
    }

    // The same by wall and keeper level, over every curve level and difficulty.
    out << "\nBy wall and keeper level, over all curve levels and difficulties\n";
    std::snprintf(line, sizeof line, "%4s %5s %6s %6s %6s %6s %6s %6s\n", "wall", "level", "shots", "goals", "saves",
                  "misses", "blocks", "scored");
    out << line;
    // Sums runs of neighbouring rows, so the report must keep rows of one wall state and keeper
    // level together; a group split in two would be printed twice with partial sums. The inner
    // loop advances i, and since the first row matches itself it moves on by at least one. Rows of
    // down/0, down/0 and down/1 make two lines, of two rows and of one.
    for (std::size_t i = 0; i < report.rows.size();) {
        StrikerBalance::Tally sum;
        const StrikerBalance::Row& first = report.rows[i];
        for (; i < report.rows.size() && report.rows[i].wall == first.wall && report.rows[i].level == first.level; ++i)
            sum.add(report.rows[i].all);
        // The rate comes from the summed counts, not from the mean of the rows' rates: 1 goal in
        // 10 and 30 in 40 give 31 of 50, 62%, where the mean of 10% and 75% would be about 43%.
        std::snprintf(line, sizeof line, "%4s %5d %6d %6d %6d %6d %6d %5d%%\n", first.wall ? "up" : "down", first.level,
                      sum.shots(), sum.goals, sum.saves, sum.misses, sum.blocks, percent(sum.goals, sum.shots()));
        out << line;
    }

    const StrikerBalance::BodyCheck& bodies = report.bodies;
    std::snprintf(line, sizeof line,
                  "\nThrough a body, of %d shots: %d with the ball's centre inside a wall player (nearest it came to "
                  "one's surface: %.3f m), %d inside the keeper (%.3f m)\n",
                  bodies.shots, bodies.throughWall, static_cast<double>(bodies.closestWall), bodies.throughKeeper,
                  static_cast<double>(bodies.closestKeeper));
    out << line;
    // These descriptions appear only in the printed table. The JSON form carries the body counts
    // and distances without them, and the CSV form carries neither.
    for (const std::string& fault : bodies.faults)
        out << "  " << fault << '\n';
    return out.str();
}

nlohmann::ordered_json strikerTallyJson(const StrikerBalance::Tally& t) {
    return {{"shots", t.shots()}, {"goals", t.goals}, {"saves", t.saves}, {"misses", t.misses}, {"blocks", t.blocks}};
}

// Builds the array explicitly, so an empty list of values is written as [] and not as null.
nlohmann::ordered_json decimals(const std::vector<float>& values) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (float v : values)
        list.push_back(metres(v));
    return list;
}

std::string strikerJson(const StrikerBalance::Settings& settings, const StrikerBalance::Report& report) {
    nlohmann::ordered_json spots = nlohmann::ordered_json::array();
    for (const auto& s : settings.spots)
        spots.push_back({metres(s.x), metres(s.y)});
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const StrikerBalance::Row& row : report.rows) {
        // The wall is a boolean here but "up" or "down" in the striker's CSV, so a reader of both
        // forms has to map one to the other.
        nlohmann::ordered_json line{{"wall", row.wall},
                                    {"level", row.level},
                                    {"curveLevel", metres(row.curveLevel)},
                                    {"difficulty", metres(row.difficulty)}};
        line.update(strikerTallyJson(row.all));
        nlohmann::ordered_json zones = nlohmann::ordered_json::object();
        // The striker's tallies are labelled with the keeper report's zones, so row.zones must
        // follow that enum's order and hold at least ZoneCount entries.
        for (int z = 0; z < KeeperBalance::ZoneCount; ++z) {
            const auto zone = static_cast<KeeperBalance::Zone>(z);
            zones[std::string(KeeperBalance::zoneName(zone))] =
                strikerTallyJson(row.zones[static_cast<std::size_t>(z)]);
        }
        line["zones"] = zones;
        rows.push_back(line);
    }
    const nlohmann::ordered_json root{{"settings",
                                       {{"seed", settings.seed},
                                        {"spots", spots},
                                        {"shotsPerSpot", settings.shotsPerSpot},
                                        {"curveLevels", decimals(settings.curveLevels)},
                                        {"difficulties", decimals(settings.difficulties)}}},
                                      {"rows", rows},
                                      {"bodies",
                                       {{"shots", report.bodies.shots},
                                        {"insideWallPlayer", report.bodies.throughWall},
                                        {"insideKeeper", report.bodies.throughKeeper},
                                        {"closestToWallPlayer", metres(report.bodies.closestWall)},
                                        {"closestToKeeper", metres(report.bodies.closestKeeper)}}}};
    return root.dump(2) + "\n";
}

// Holds only the rows, one line for each combination of wall, keeper level, curve level and
// difficulty. The seeds, spots and body check have no place in this flat form and are found in the
// JSON.
std::string strikerCsv(const StrikerBalance::Report& report) {
    std::ostringstream out;
    out << "wall,level,curve_level,difficulty,shots,goals,saves,misses,blocks";
    for (int z = 0; z < KeeperBalance::ZoneCount; ++z) {
        std::string name(KeeperBalance::zoneName(static_cast<KeeperBalance::Zone>(z)));
        for (char& c : name)
            if (c == ' ') c = '_';
        // The same five fields in the same order as the values written for each zone below, where
        // blocks comes last.
        for (const char* field : {"shots", "goals", "saves", "misses", "blocks"})
            out << ',' << name << '_' << field;
    }
    out << '\n';
    for (const StrikerBalance::Row& row : report.rows) {
        out << (row.wall ? "up" : "down") << ',' << row.level << ',' << metres(row.curveLevel) << ','
            << metres(row.difficulty) << ',' << row.all.shots() << ',' << row.all.goals << ',' << row.all.saves << ','
            << row.all.misses << ',' << row.all.blocks;
        for (const StrikerBalance::Tally& zone : row.zones)
            out << ',' << zone.shots() << ',' << zone.goals << ',' << zone.saves << ',' << zone.misses << ','
                << zone.blocks;
        out << '\n';
    }
    return out.str();
}

using headless::CampaignBalance;

// Prints a line for each level and then judges the whole campaign: how the win rate moves from
// level to level, and how many plays were miscounted or given up.
std::string campaignTable(const CampaignBalance::Settings& settings, const std::vector<CampaignBalance::Row>& rows) {
    std::ostringstream out;
    char line[200];
    // Each attempt takes the next seed, so the last is the first plus attempts less one: from seed
    // 1, 200 attempts end at 200. The wording alone fills most of the buffer, and a longer
    // sentence needs a larger one.
    std::snprintf(line, sizeof line,
                  "Campaign balance: each level played %d times (seeds %u to %u) by a kicker aiming at random points "
                  "within %.1f m of the middle and %.1f-%.1f m high, missing them by %.2f m (standard deviation)\n",
                  settings.attempts, settings.seed, settings.seed + static_cast<unsigned>(settings.attempts) - 1,
                  static_cast<double>(settings.aimWidth), static_cast<double>(settings.aimLow),
                  static_cast<double>(settings.aimHigh), static_cast<double>(settings.aimError));
    out << line;
    std::snprintf(line, sizeof line, "%5s %5s %5s %11s %11s %4s %6s %7s %8s %7s\n", "level", "goals", "kicks",
                  "distance", "across", "wall", "keeper", "won", "win rate", "scored");
    out << line;
    // Gathered over the loop for the summary below. A rise is counted between neighbouring rows,
    // so the rows must come in campaign order.
    int rises = 0;
    int largestRise = 0;
    int miscounted = 0;
    int stalled = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CampaignBalance::Row& r = rows[i];
        const scenes::Level& l = r.setting;
        // Rises are judged on this rounded figure, the one the reader sees: 500 and then 504 wins
        // in 1000 both show 50% and count as no rise.
        const int rate = percent(r.wins, r.attempts);
        // The ranges are first joined into one text each, so that they can be right-aligned as a
        // single column.
        char distance[32];
        char across[32];
        std::snprintf(distance, sizeof distance, "%.1f-%.1f", static_cast<double>(l.nearest),
                      static_cast<double>(l.farthest));
        std::snprintf(across, sizeof across, "%.1f/%.1f", static_cast<double>(l.left), static_cast<double>(l.right));
        const std::string won = std::to_string(r.wins) + "/" + std::to_string(r.attempts);
        // The table numbers levels from one more than r.level, while the JSON and CSV forms write
        // r.level itself.
        std::snprintf(line, sizeof line, "%5d %5d %5d %11s %11s %4s %6d %7s %7d%% %6d%%\n", r.level + 1, l.goals,
                      l.kicks, distance, across, l.wall ? "up" : "-", l.keeper, won.c_str(), rate,
                      percent(r.scored, r.shots));
        out << line;
        // The first row has no level before it to compare with. Falls give a negative rise and
        // leave both figures as they are, since largestRise starts at 0.
        if (i > 0) {
            const int rise = rate - percent(rows[i - 1].wins, rows[i - 1].attempts);
            if (rise > 0) ++rises;
            largestRise = std::max(largestRise, rise);
        }
        miscounted += r.miscounted;
        stalled += r.stalled;
    }
    // front() and back() need at least one row. The last level's number is taken from the row
    // count, which fits rows that cover the campaign from its first level without gaps.
    if (!rows.empty()) {
        std::snprintf(line, sizeof line, "\nWin rate from level 1 to level %zu: %d%% to %d%%; ", rows.size(),
                      percent(rows.front().wins, rows.front().attempts),
                      percent(rows.back().wins, rows.back().attempts));
        out << line;
        if (rises == 0) {
            out << "it never rises from one level to the next\n";
        } else {
            out << "it rises from one level to the next " << rises << " times (by up to " << largestRise
                << " points)\n";
        }
    }
    // Both counts are printed even when zero, so that a run without such plays says so plainly.
    out << "Plays with a kick counted other than once: " << miscounted << '\n';
    out << "Plays given up on a kick that came to no next turn within a minute: " << stalled << '\n';
    return out.str();
}

// Keeps the settings beside the results, so a saved report also tells which seeds and which aiming
// skill produced it.
std::string campaignJson(const CampaignBalance::Settings& settings, const std::vector<CampaignBalance::Row>& rows) {
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (const CampaignBalance::Row& r : rows) {
        const scenes::Level& l = r.setting;
        levels.push_back({{"level", r.level},
                          {"goals", l.goals},
                          {"kicks", l.kicks},
                          {"distance", {metres(l.nearest), metres(l.farthest)}},
                          {"across", {metres(l.left), metres(l.right)}},
                          {"wall", l.wall},
                          {"keeper", l.keeper},
                          {"attempts", r.attempts},
                          {"wins", r.wins},
                          {"shots", r.shots},
                          {"scored", r.scored},
                          {"miscounted", r.miscounted},
                          {"stalled", r.stalled}});
    }
    const nlohmann::ordered_json root{{"settings",
                                       {{"attempts", settings.attempts},
                                        {"seed", settings.seed},
                                        {"aimError", metres(settings.aimError)},
                                        {"aimWidth", metres(settings.aimWidth)},
                                        {"aimLow", metres(settings.aimLow)},
                                        {"aimHigh", metres(settings.aimHigh)}}},
                                      {"levels", levels}};
    return root.dump(2) + "\n";
}

// The heading is one literal, and the values below must follow it name for name. The wall is
// written as 1 or 0 here, and each range is split into two columns.
std::string campaignCsv(const std::vector<CampaignBalance::Row>& rows) {
    std::ostringstream out;
    out << "level,goals,kicks,nearest,farthest,left,right,wall,keeper,attempts,wins,shots,scored,miscounted,stalled\n";
    for (const CampaignBalance::Row& r : rows) {
        const scenes::Level& l = r.setting;
        out << r.level << ',' << l.goals << ',' << l.kicks << ',' << metres(l.nearest) << ',' << metres(l.farthest)
            << ',' << metres(l.left) << ',' << metres(l.right) << ',' << (l.wall ? 1 : 0) << ',' << l.keeper << ','
            << r.attempts << ',' << r.wins << ',' << r.shots << ',' << r.scored << ',' << r.miscounted << ','
            << r.stalled << '\n';
    }
    return out.str();
}

// Sets two keepers side by side for each difficulty. The one who stays still is the baseline: the
// gap between the two shows what reacting is worth.
std::string humanKeeperTable(const HumanKeeperBalance::Settings& settings, const HumanKeeperBalance::Report& report) {
    std::ostringstream out;
    out << "The computer's kicks against the player in goal: " << settings.shotsPerSetting() << " kicks a difficulty ("
        << settings.spots.size() << " spots x " << settings.shotsPerSpot << " seeds, wall down), against a keeper who "
        << "swipes a dive " << settings.reaction << " s after the kick toward where the ball is heading, and one who "
        << "does nothing\n";
    char line[160];
    std::snprintf(line, sizeof line, "%-10s | %-26s | %-26s\n", "difficulty", "reacting: goals saves misses",
                  "still: goals saves misses");
    out << line;
    for (const HumanKeeperBalance::Row& row : report.rows) {
        const auto cell = [](const HumanKeeperBalance::Tally& t) {
            char c[64];
            std::snprintf(c, sizeof c, "%5d %5d %5d  %3d %% saved", t.goals, t.saves, t.misses,
                          percent(t.saves, t.shots()));
            return std::string(c);
        };
        // The temporary strings returned by cell live until the whole call has ended, so their
        // c_str() pointers are valid while snprintf reads them.
        std::snprintf(line, sizeof line, "%-10.1f | %-26s | %-26s\n", static_cast<double>(row.difficulty),
                      cell(row.reacting).c_str(), cell(row.still).c_str());
        out << line;
    }
    return out.str();
}

// Carries no shot total, unlike the other reports' tallies; a reader gets the counts by outcome
// only.
nlohmann::ordered_json humanKeeperTallyJson(const HumanKeeperBalance::Tally& t) {
    return {{"goals", t.goals}, {"saves", t.saves}, {"misses", t.misses}};
}

// The top level is a bare array of rows, without the settings object that the striker and campaign
// forms have.
std::string humanKeeperJson(const HumanKeeperBalance::Report& report) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const HumanKeeperBalance::Row& row : report.rows)
        rows.push_back({{"difficulty", row.difficulty},
                        {"reacting", humanKeeperTallyJson(row.reacting)},
                        {"still", humanKeeperTallyJson(row.still)}});
    return rows.dump(2) + "\n";
}

std::string humanKeeperCsv(const HumanKeeperBalance::Report& report) {
    std::ostringstream out;
    out << "difficulty,reacting_goals,reacting_saves,reacting_misses,still_goals,still_saves,still_misses\n";
    for (const HumanKeeperBalance::Row& row : report.rows)
        out << row.difficulty << ',' << row.reacting.goals << ',' << row.reacting.saves << ',' << row.reacting.misses
            << ',' << row.still.goals << ',' << row.still.saves << ',' << row.still.misses << '\n';
    return out.str();
}

} // namespace

// When several reports are asked for, the first of this order wins: plot, campaign, human keeper,
// striker, and the keeper's grid when none is set. A plot file also takes the place of outFile,
// which is then not written. An output path that is refused returns 2, like a refused level table.
int runBalanceCommand(const BalanceOptions& options) {
    // A plot is the command's output file as a table is.
    const std::string& outFile = options.plotFile.empty() ? options.outFile : options.plotFile;
    std::ofstream file;
    // Without a name the stream stays closed, and file.is_open() later tells whether a file was
    // asked for. No inputs and no data folder are passed to the check, so only the asset folder
    // can clash here.
    if (!outFile.empty()) {
        // Opening the file empties it: never one the reports read.
        if (auto clash = OutputPath::refusal(options.plotFile.empty() ? "--out" : "--plot", outFile, {}, {})) {
            std::cerr << "setpiece balance: " << scenes::MessageText::oneLine(*clash) << '\n';
            return 2;
        }
        // Done before the games are played, so that a path that cannot be written is reported at
        // once and not after a long run. The file is empty from here until the end of the command.
        file.open(outFile);
        if (!file) {
            std::cerr << "setpiece balance: cannot write " << scenes::MessageText::oneLine(outFile) << '\n';
            return 1;
        }
    }

    const int jobs = options.jobs.value_or(headless::JobPool::coresAvailable());
    // The games' own log lines would bury the table; problems are summed up after it, in one
    // order however the plays were spread over the threads that logged them.
    std::set<std::string> problems;
    std::mutex problemsMutex;
    // The sink holds references to the local set and mutex, so it must be removed on every way out
    // after this point, or a later log line would reach destroyed objects. The set also folds
    // repeated messages into one and sorts them, which makes the order independent of the threads.
    const int sink = engine::Log::addSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Info) return;
        const std::lock_guard lock(problemsMutex);
        problems.emplace(text);
    });
    // Problems are already kept by the sink; left on, they would also appear in the midst of the
    // run. Both exits below turn it on again.
    engine::Log::setStandardErrorEnabled(false);
    const std::vector<int> levels = KeeperBalance::computerLevels();
    // The comparison minds case, so "out.JSON" is written as CSV. A plot ignores this choice and
    // is SVG under any name.
    const bool json = std::filesystem::path(outFile).extension() == ".json";
    std::string text;
    std::string written;
    const CampaignBalance::Settings campaignSettings = CampaignBalance::standardSettings();
    std::vector<CampaignBalance::Row> campaignRows;
    // The campaign is played for its own report and for a plot. It comes before the keeper's grid,
    // so a refused level table ends the command without playing that grid.
    if (options.campaign || !options.plotFile.empty()) {
        auto played = CampaignBalance::run(campaignSettings, jobs);
        // The result holds either the rows or the reason for a refusal. This exit undoes the log
        // setup by hand, and the problems gathered so far are not printed.
        if (auto* refused = std::get_if<std::string>(&played)) {
            engine::Log::setStandardErrorEnabled(true);
            engine::Log::removeSink(sink);
            std::cerr << "setpiece balance: " << scenes::MessageText::oneLine(*refused) << '\n';
            return 2;
        }
        campaignRows = std::get<std::vector<CampaignBalance::Row>>(std::move(played));
    }
    // Needs no test for an open file, since a plot name always leads to one. The same rows feed
    // the printed tables and the charts, so the two agree.
    if (!options.plotFile.empty()) {
        const KeeperBalance::Grid grid = KeeperBalance::standardGrid();
        const std::vector<KeeperBalance::Row> rows = KeeperBalance::run(grid, levels, jobs);
        text = table(grid, rows) + "\n" + campaignTable(campaignSettings, campaignRows);
        written = headless::BalancePlot::svg(rows, campaignSettings, campaignRows);
    } else if (options.campaign) {
        text = campaignTable(campaignSettings, campaignRows);
        if (file.is_open()) written = json ? campaignJson(campaignSettings, campaignRows) : campaignCsv(campaignRows);
    } else if (options.humanKeeper) {
        HumanKeeperBalance::Settings settings = HumanKeeperBalance::standardSettings();
        // Only the number of seeds per spot is replaced; the other settings stay standard. The
        // changed settings go to the table too, so its heading states the number really played.
        settings.shotsPerSpot = options.humanKeeperShotsPerSpot;
        const HumanKeeperBalance::Report report = HumanKeeperBalance::run(settings, jobs);
        text = humanKeeperTable(settings, report);
        if (file.is_open()) written = json ? humanKeeperJson(report) : humanKeeperCsv(report);
    } else if (options.striker) {
        const StrikerBalance::Settings settings = StrikerBalance::standardSettings();
        const StrikerBalance::Report report = StrikerBalance::run(settings, levels, jobs);
        text = strikerTable(settings, report);
        if (file.is_open()) written = json ? strikerJson(settings, report) : strikerCsv(report);
    } else {
        const KeeperBalance::Grid grid = KeeperBalance::standardGrid();
        const std::vector<KeeperBalance::Row> rows = KeeperBalance::run(grid, levels, jobs);
        text = table(grid, rows);
        if (file.is_open()) written = json ? keeperJson(grid, rows) : csv(rows);
    }
    // Comes after the last run, so that the set can be read below without the mutex.
    engine::Log::setStandardErrorEnabled(true);
    engine::Log::removeSink(sink);

    // The flush forces a failed write to show in the stream's state, which is tested once the
    // problems have been printed.
    std::cout << text << std::flush;
    for (const std::string& problem : problems)
        std::cerr << "setpiece balance: the game logged: " << scenes::MessageText::oneLine(problem) << '\n';
    // A failure here returns before the file is written, so the report never reaches it.
    if (!std::cout) {
        std::cerr << "setpiece balance: cannot write the table to standard output\n";
        return 1;
    }
    if (file.is_open()) {
        file << written;
        // Only a closed file has surely taken every byte (a full disk shows at the last flush).
        file.close();
        if (!file) {
            std::cerr << "setpiece balance: cannot write " << scenes::MessageText::oneLine(outFile) << '\n';
            return 1;
        }
    }
    return 0;
}

} // namespace app
