#include "scenes/content/KeeperData.hpp"

#include "engine/core/World.hpp"
#include "scenes/data/SceneData.hpp"
#include "scenes/data/ValueSpec.hpp"

#include <nlohmann/json.hpp>

namespace scenes {

namespace {

using Json = nlohmann::json;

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
        if (i > 0 && time <= previous) throw Invalid{where + ": key times must rise"};
        previous = time;
        curve.addKey(time, key[1].get<float>());
    }
    return curve;
}

float readNumber(const Json& row, const char* field, double low, double high, const std::string& where) {
    if (!row.contains(field) || !row.at(field).is_number()) throw Invalid{where + "." + field + " must be a number"};
    const double value = row.at(field).get<double>();
    if (value < low || value > high)
        throw Invalid{where + "." + field + " must lie between " + Json(low).dump() + " and " + Json(high).dump()};
    return static_cast<float>(value);
}

KeeperDive readDive(const Json& row, const std::string& where) {
    if (!row.is_object()) throw Invalid{where + " must be an object"};
    for (const auto& [key, value] : row.items())
        if (key != "level" && key != "diveTime" && key != "farDiveTime" && key != "reach" && key != "jump" &&
            key != "stretchAt" && key != "hands")
            throw Invalid{"unknown field \"" + key + "\" in " + where};
    KeeperDive dive;
    dive.diveTime = readNumber(row, "diveTime", 0.2, 3.0, where);
    dive.farDiveTime = readNumber(row, "farDiveTime", 0.2, 3.0, where);
    dive.reach = readNumber(row, "reach", 0.6, 3.5, where);
    dive.jump = readNumber(row, "jump", 0.0, 0.8, where);
    dive.stretchAt = readNumber(row, "stretchAt", 0.2, 1.0, where);
    dive.hands = readNumber(row, "hands", 0.0, 1.0, where);
    return dive;
}

KeeperData read(const Json& root) {
    if (!root.is_object()) throw Invalid{"expected an object with \"curves\" and \"levels\""};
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

    if (!root.contains("levels") || !root.at("levels").is_array() ||
        root.at("levels").size() != KeeperData::kLevelCount)
        throw Invalid{"needs \"levels\": a list of " + std::to_string(KeeperData::kLevelCount) +
                      " dive designs, level 0 first"};
    const Json& levels = root.at("levels");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string where = "levels[" + std::to_string(i) + "]";
        const Json& row = levels[i];
        if (row.is_object() && row.contains("level") && row.at("level") != static_cast<int>(i))
            throw Invalid{where + " is marked as level " + scenes::jsonText(row.at("level"))};
        data.dives[i] = readDive(row, where);
    }
    return data;
}

} // namespace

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
