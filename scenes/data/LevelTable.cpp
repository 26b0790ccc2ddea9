/*
 * Reads the campaign's levels out of JSON and refuses the whole table at the first fault. load,
 * read and readFile differ in where the document comes from and meet in fromJson, which checks the
 * outer shape and passes each entry to readLevel. Problems travel up as optional strings: the
 * helpers put the value's path in front, and fromJson adds the file's name.
 */
#include "scenes/data/LevelTable.hpp"

#include "scenes/data/JsonFile.hpp"
#include "scenes/data/JsonPath.hpp"
#include "scenes/data/SceneData.hpp"
#include "scenes/data/ValueSpec.hpp"

#include <array>
#include <optional>

namespace scenes {

namespace {

// The one list behind both the unknown-key and the missing-key test in readLevel; a new key has to
// be added here and also read there.
constexpr std::array<const char*, 6> kKeys{"goals", "kicks", "distance", "across", "wall", "keeper"};

using Problem = std::optional<std::string>;

Problem checked(const nlohmann::json& value, const ValueSpec& spec, const std::string& path) {
    if (auto e = spec.check(value)) return path + ": " + *e;
    return std::nullopt;
}

// A [low, high] pair of decimals within [min, max].
Problem range(const nlohmann::json& entry, const char* key, double min, double max, const std::string& path, float& low,
              float& high) {
    const nlohmann::json& pair = entry[key];
    const std::string at = memberPath(path, key);
    if (!pair.is_array() || pair.size() != 2) return at + ": expected [low, high], got " + jsonText(pair);
    const ValueSpec spec = ValueSpec::between(min, max);
    for (std::size_t i = 0; i < 2; ++i)
        if (auto e = checked(pair[i], spec, elementPath(at, i))) return e;
    low = pair[0].get<float>();
    high = pair[1].get<float>();
    // Equal values pass, so [20, 20] fixes a single value, while [20, 15] is refused.
    if (low > high) return at + ": the first value must not exceed the second, got " + jsonText(pair);
    return std::nullopt;
}

// Fills `level` member by member and stops at the first problem, leaving the remaining members as
// they were; the caller then drops the whole table.
Problem readLevel(const nlohmann::json& entry, const std::string& path, int highestKeeper, Level& level) {
    if (!entry.is_object()) return path + ": expected an object, got " + jsonText(entry);
    for (const auto& [key, value] : entry.items()) {
        bool known = false;
        for (const char* k : kKeys)
            known = known || key == k;
        if (!known) return memberPath(path, key) + ": unknown key";
    }
    // This test comes before any indexing: `entry` is const, and operator[] on a const object must
    // not be given a missing key.
    for (const char* k : kKeys)
        if (!entry.contains(k)) return path + ": missing \"" + std::string(k) + "\"";

    if (auto e = checked(entry["goals"], ValueSpec::whole(1, LevelTable::kMostGoals), memberPath(path, "goals")))
        return e;
    level.goals = entry["goals"].get<int>();
    // Goals start at 1 and kicks must exceed them, so 2 is the fewest that could pass. With 3
    // goals, 3 kicks are refused below and 4 accepted.
    if (auto e = checked(entry["kicks"], ValueSpec::whole(2, LevelTable::kMostKicks), memberPath(path, "kicks")))
        return e;
    level.kicks = entry["kicks"].get<int>();
    // At the classic pacing the kick that reaches the limit ends the level as it is taken, before
    // it can score: a table stays winnable at either pacing.
    if (level.kicks <= level.goals)
        return memberPath(path, "kicks") + ": must exceed \"goals\" (" + std::to_string(level.goals) +
               "), since at the classic pacing the last kick ends the level before it can score";
    if (auto e =
            range(entry, "distance", LevelTable::kNearest, LevelTable::kFarthest, path, level.nearest, level.farthest))
        return e;
    // Both ends already lie within 11 to 35 m; this limits the gap between them too, so [11, 18]
    // passes with 7 m and [11, 19] is refused with 8 m.
    if (level.farthest - level.nearest > LevelTable::kDepth)
        return memberPath(path, "distance") + ": spots may lie at most " + jsonText(LevelTable::kDepth) +
               " m apart in distance, got " + jsonText(entry["distance"]);
    if (auto e = range(entry, "across", -LevelTable::kWidest, LevelTable::kWidest, path, level.left, level.right))
        return e;
    if (auto e = checked(entry["wall"], ValueSpec::flag(), memberPath(path, "wall"))) return e;
    level.wall = entry["wall"].get<bool>();
    // The upper bound comes from the caller, so a file accepted with one `highestKeeper` can be
    // refused with a lower one.
    if (auto e = checked(entry["keeper"], ValueSpec::whole(0, highestKeeper), memberPath(path, "keeper"))) return e;
    level.keeper = entry["keeper"].get<int>();
    return std::nullopt;
}

} // namespace

LevelTable LevelTable::load(engine::World& world, int highestKeeper) {
    LevelTable table;
    useSceneData(world, "config/levels",
                 [&](const nlohmann::json& root, const std::string& file) -> std::optional<std::string> {
                     // The table is assigned only after fromJson has accepted the whole document,
                     // so a problem handed back leaves it untouched.
                     auto read = fromJson(root, file, highestKeeper);
                     if (auto* error = std::get_if<std::string>(&read)) return *error;
                     table = std::get<LevelTable>(std::move(read));
                     return std::nullopt;
                 });
    return table;
}

std::variant<LevelTable, std::string> LevelTable::read(engine::World& world, std::string_view resourcePath,
                                                       int highestKeeper) {
    auto data = readSceneData(world, resourcePath);
    if (auto* problem = std::get_if<std::string>(&data)) return *problem;
    const auto& [root, file] = std::get<SceneData>(data);
    return fromJson(root, file.string(), highestKeeper);
}

std::variant<LevelTable, std::string> LevelTable::readFile(const std::filesystem::path& file, int highestKeeper) {
    auto read = JsonFile::read(file);
    if (auto* error = std::get_if<JsonFileError>(&read)) return error->message;
    return fromJson(std::get<nlohmann::json>(read), file.string(), highestKeeper);
}

std::variant<LevelTable, std::string> LevelTable::fromJson(const nlohmann::json& root, const std::string& fileName,
                                                           int highestKeeper) {
    const auto fail = [&](const std::string& problem) { return fileName + ": " + problem; };
    // Asking for a size of exactly 1 besides the key also refuses any extra member at the top.
    if (!root.is_object() || !root.contains("levels") || root.size() != 1)
        return fail("expected an object holding only \"levels\"");
    const nlohmann::json& list = root["levels"];
    if (!list.is_array() || list.empty() || list.size() > static_cast<std::size_t>(kMostLevels))
        return fail("levels: expected a list of 1 to " + std::to_string(kMostLevels) + " levels");
    LevelTable table;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Level level;
        // The path starts at the list, so a fault in the third entry is reported under levels[2].
        if (auto e = readLevel(list[i], elementPath("levels", i), highestKeeper, level)) return fail(*e);
        table.levels.push_back(level);
    }
    return table;
}

} // namespace scenes
