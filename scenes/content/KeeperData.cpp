/*
 * Turns the keeper's JSON into a KeeperData, or into one message saying what is wrong with it.
 * read() checks the document from the outside in, top-level keys, then curves, then levels row by
 * row, and throws at the first fault; fromJson catches that and puts the file's name in front.
 * load and loadOrShipped both end in fromJson, so the same rules hold whichever way the document
 * arrives.
 */
#include "scenes/content/KeeperData.hpp"

#include "engine/core/World.hpp"
#include "scenes/data/SceneData.hpp"
#include "scenes/data/ValueSpec.hpp"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <vector>

namespace scenes {

namespace {

using Json = nlohmann::json;

// Carries a fault from any depth of the readers up to fromJson. That handler catches this type
// alone, so the readers test a value's JSON type before converting it.
struct Invalid {
    std::string message;
};

// A curve is a list of [time, value] keys with rising times.
game::Curve readCurve(const Json& curves, const std::string& name) {
    const std::string where = "curves.\"" + name + "\"";
    if (!curves.contains(name)) throw Invalid{"needs " + where};
    const Json& keys = curves.at(name);
    if (!keys.is_array() || keys.empty()) throw Invalid{where + " must be a list of [time, value] keys"};
    game::Curve curve;
    float previous = 0.0f;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Json& key = keys[i];
        if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number())
            throw Invalid{where + "[" + std::to_string(i) + "] must be [time, value]"};
        const float time = key[0].get<float>();
        // The first key may have any time, even a negative one. Equal times are refused too: 0,
        // 0.5, 0.5 fails at the third key. The times are compared as floats, the form the curve
        // gets.
        if (i > 0 && time <= previous) throw Invalid{where + ": key times must rise"};
        previous = time;
        curve.addKey(time, key[1].get<float>());
    }
    return curve;
}

// Reads a required number; both bounds are allowed values.
float readNumber(const Json& row, const char* field, double low, double high, const std::string& where) {
    if (!row.contains(field) || !row.at(field).is_number()) throw Invalid{where + "." + field + " must be a number"};
    const double value = row.at(field).get<double>();
    // Checked as a double, before narrowing: 0.8 as a float is slightly more than 0.8, so a "jump"
    // of exactly 0.8 would be refused if it were converted first.
    if (value < low || value > high)
        throw Invalid{where + "." + field + " must lie between " + Json(low).dump() + " and " + Json(high).dump()};
    return static_cast<float>(value);
}

// A missing flag counts as false, but one of the wrong type is an error: "true" in quotes is
// refused and not read as false.
bool readFlag(const Json& row, const char* field, const std::string& where) {
    if (!row.contains(field)) return false;
    if (!row.at(field).is_boolean()) throw Invalid{where + "." + field + " must be true or false"};
    return row.at(field).get<bool>();
}

game::KeeperLevel readLevel(const Json& row, const std::string& where) {
    if (!row.is_object()) throw Invalid{where + " must be an object"};
    static constexpr const char* kFields[] = {"level",       "player",      "responsive", "walkSpeed",
                                              "flyDistance", "delayFactor", "hands",      "diveTime",
                                              "farDiveTime", "reach",       "jump",       "stretchAt"};
    // Refusing unknown fields matters most for the optional ones: a misspelt "player" would
    // otherwise just read as false. "level" is accepted here but checked in read(), which knows
    // the row's position. A new field must be added to kFields as well as read below.
    for (const auto& [key, value] : row.items())
        if (std::find(std::begin(kFields), std::end(kFields), key) == std::end(kFields))
            throw Invalid{"unknown field \"" + key + "\" in " + where};
    game::KeeperLevel level;
    level.player = readFlag(row, "player", where);
    level.responsive = readNumber(row, "responsive", 0.0, 10.0, where);
    level.walkSpeed = readNumber(row, "walkSpeed", 0.0, 10.0, where);
    level.flyDistance = readNumber(row, "flyDistance", 0.0, 10.0, where);
    level.delayFactor = readNumber(row, "delayFactor", 0.1, 3.0, where);
    level.hands = readNumber(row, "hands", 0.0, 1.0, where);
    level.dive.diveTime = readNumber(row, "diveTime", 0.2, 3.0, where);
    level.dive.farDiveTime = readNumber(row, "farDiveTime", 0.2, 3.0, where);
    level.dive.reach = readNumber(row, "reach", 0.6, 3.5, where);
    level.dive.jump = readNumber(row, "jump", 0.0, 0.8, where);
    level.dive.stretchAt = readNumber(row, "stretchAt", 0.2, 1.0, where);
    return level;
}

KeeperData read(const Json& root) {
    if (!root.is_object()) throw Invalid{"expected an object with \"curves\" and \"levels\""};
    // Unknown keys are looked for before missing ones, so a file with "curve" in place of "curves"
    // is told about the misspelling and not about a missing entry.
    for (const auto& [key, value] : root.items())
        if (key != "curves" && key != "levels") throw Invalid{"unknown key \"" + key + "\""};
    if (!root.contains("curves") || !root.at("curves").is_object()) throw Invalid{"needs an object \"curves\""};
    const Json& curves = root.at("curves");
    for (const auto& [key, value] : curves.items())
        if (key != "GoalKeeper.orrinFreeHitWeight" && key != "GoalKeeper.distanceWeight" &&
            key != "GoalKeeperHorizontalFly._curve")
            throw Invalid{"unknown curve \"" + key + "\""};
    KeeperData data;
    data.orrinFreeHitWeight = readCurve(curves, "GoalKeeper.orrinFreeHitWeight");
    data.distanceWeight = readCurve(curves, "GoalKeeper.distanceWeight");
    data.flyCurve = readCurve(curves, "GoalKeeperHorizontalFly._curve");

    // Two rows is the least that holds a computer level and the player's own.
    if (!root.contains("levels") || !root.at("levels").is_array() || root.at("levels").size() < 2 ||
        root.at("levels").size() > static_cast<std::size_t>(KeeperData::kMostLevels))
        throw Invalid{"needs \"levels\": a list of 2 to " + std::to_string(KeeperData::kMostLevels) +
                      " levels, level 0 first and the player's last"};
    const Json& levels = root.at("levels");
    std::vector<game::KeeperLevel> rows;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string where = "levels[" + std::to_string(i) + "]";
        const Json& row = levels[i];
        // "level" is optional and only confirms the row's place: a row marked 3 that stands at
        // index 2 is refused, which catches rows inserted, removed or swapped by mistake. A row
        // that is no object passes this test and is reported by readLevel.
        if (row.is_object() && row.contains("level") && row.at("level") != static_cast<int>(i))
            throw Invalid{where + " is marked as level " + scenes::jsonText(row.at("level"))};
        rows.push_back(readLevel(row, where));
        // The player's row closes the table, so a computer level added after it is caught here.
        if (rows.back().player && i + 1 < levels.size())
            throw Invalid{where + " is the player's level, which must be the last"};
    }
    // With the check in the loop this leaves exactly one player's row, at the end. Of five rows, a
    // flag on row 2 fails in the loop and a missing flag on row 4 fails here. The size check above
    // ensures that there is a last row.
    if (!rows.back().player)
        throw Invalid{"levels[" + std::to_string(rows.size() - 1) + "] must be the player's level (\"player\": true)"};
    data.levels = game::KeeperLevelTable(std::move(rows));
    return data;
}

} // namespace

// The callback answers with an error text to refuse a document or nullopt to accept it. It assigns
// `data` only after the whole document has passed, so a refused file leaves nothing of itself
// behind.
KeeperData KeeperData::loadOrShipped(engine::World& world) {
    KeeperData data;
    useSceneData(world, "config/keeper",
                 [&data](const nlohmann::json& root, const std::string& file) -> std::optional<std::string> {
                     auto read = fromJson(root, file);
                     if (auto* error = std::get_if<std::string>(&read)) return *error;
                     data = std::get<KeeperData>(std::move(read));
                     return std::nullopt;
                 });
    return data;
}

// A failure to read the resource is returned with its own message; only a document that was read
// goes on to the checks.
std::variant<KeeperData, std::string> KeeperData::load(engine::World& world, std::string_view resourcePath) {
    auto data = readSceneData(world, resourcePath);
    if (auto* problem = std::get_if<std::string>(&data)) return *problem;
    const auto& [root, file] = std::get<SceneData>(data);
    return fromJson(root, file.string());
}

std::variant<KeeperData, std::string> KeeperData::fromJson(const nlohmann::json& root, const std::string& file) {
    try {
        return read(root);
    } catch (const Invalid& e) {
        return file + ": " + e.message;
    }
}

} // namespace scenes
