#include "app/BalanceCommand.hpp"

#include "engine/core/Log.hpp"
#include "headless/balance/KeeperBalance.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <sstream>

namespace app {

namespace {

using scenes::KeeperBalance;

constexpr int kFirstLevel = 0;
constexpr int kLastLevel = 12; // 13 is the player's own level

int percent(int part, int whole) {
    return whole > 0 ? (100 * part + whole / 2) / whole : 0;
}

std::string table(const KeeperBalance::Grid& grid, const std::vector<KeeperBalance::Row>& rows) {
    std::ostringstream out;
    const std::size_t perLevel = grid.spots.size() * grid.across.size() * grid.heights.size();
    out << "Keeper balance: " << perLevel << " shots a level from " << grid.spots.size() << " ball spots (seed "
        << grid.seed << "); saves by zone and by half of the goal (left is -x) as saved/shots\n";
    char line[160];
    std::snprintf(line, sizeof line, "%5s %6s %6s %6s %6s  %-9s %-9s %-9s %-9s %-9s %-9s\n", "level", "goals", "saves",
                  "misses", "saved", "centre", "side", "top", "corner", "left", "right");
    out << line;
    for (const KeeperBalance::Row& row : rows) {
        std::snprintf(line, sizeof line, "%5d %6d %6d %6d %5d%% ", row.level, row.all.goals, row.all.saves,
                      row.all.misses, percent(row.all.saves, row.all.shots()));
        out << line;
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
    return std::round(static_cast<double>(v) * 1000.0) / 1000.0;
}

nlohmann::ordered_json tallyJson(const KeeperBalance::Tally& t) {
    return {{"shots", t.shots()}, {"goals", t.goals}, {"saves", t.saves}, {"misses", t.misses}};
}

std::string json(const KeeperBalance::Grid& grid, const std::vector<KeeperBalance::Row>& rows) {
    nlohmann::ordered_json spots = nlohmann::ordered_json::array();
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
        line.update(tallyJson(row.all));
        nlohmann::ordered_json zones = nlohmann::ordered_json::object();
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

std::string csv(const std::vector<KeeperBalance::Row>& rows) {
    std::ostringstream out;
    out << "level,shots,goals,saves,misses";
    for (int z = 0; z < KeeperBalance::ZoneCount; ++z) {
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
        for (const auto& tallies :
             {std::span<const KeeperBalance::Tally>(row.zones), std::span<const KeeperBalance::Tally>(row.halves)})
            for (const KeeperBalance::Tally& t : tallies)
                out << ',' << t.shots() << ',' << t.goals << ',' << t.saves << ',' << t.misses;
        out << '\n';
    }
    return out.str();
}

} // namespace

int runBalanceCommand(const std::string& outFile) {
    std::ofstream file;
    if (!outFile.empty()) {
        file.open(outFile);
        if (!file) {
            std::cerr << "setpiece balance: cannot write " << outFile << '\n';
            return 1;
        }
    }

    // The games' own log lines would bury the table; problems are summed up after it.
    std::set<std::string> problems;
    const int sink = engine::Log::addSink([&](engine::LogLevel level, std::string_view text) {
        if (level != engine::LogLevel::Info) problems.emplace(text);
    });
    engine::Log::setStandardErrorEnabled(false);
    std::vector<int> levels;
    for (int level = kFirstLevel; level <= kLastLevel; ++level)
        levels.push_back(level);
    const KeeperBalance::Grid grid = KeeperBalance::standardGrid();
    const std::vector<KeeperBalance::Row> rows = KeeperBalance::run(grid, levels);
    engine::Log::setStandardErrorEnabled(true);
    engine::Log::removeSink(sink);

    std::cout << table(grid, rows);
    for (const std::string& problem : problems)
        std::cerr << "setpiece balance: the game logged: " << problem << '\n';
    if (file.is_open()) {
        const bool asJson = std::filesystem::path(outFile).extension() == ".json";
        file << (asJson ? json(grid, rows) : csv(rows));
        if (!file) {
            std::cerr << "setpiece balance: cannot write " << outFile << '\n';
            return 1;
        }
    }
    return 0;
}

} // namespace app
