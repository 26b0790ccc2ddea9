#include "headless/scenario/ScenarioOperations.hpp"

#include "game/judging/GoalDetermine.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "game/keeper/GoalKeeperHorizontalFly.hpp"
#include "game/keeper/GoalKeeperLevel.hpp"
#include "game/kick/Shoot.hpp"
#include "game/presentation/CameraManager.hpp"
#include "game/presentation/SwitchCamera.hpp"

#include <algorithm>

namespace scenes {

namespace {

using Json = nlohmann::json;

std::optional<std::string> missing(const char* singleton) {
    return std::string("the scene has no ") + singleton;
}

std::optional<std::string> numbers(const Json& args) {
    for (const auto& a : args)
        if (!a.is_number()) return "arguments must be numbers, not " + a.dump();
    return std::nullopt;
}

std::optional<std::string> done() {
    return std::nullopt;
}
std::optional<std::string> failed(const char* why) {
    return std::string(why);
}

// An operation on T's singleton, refused when the scene has none.
template <class T, class Act>
ScenarioOperations::Operation onShare(const char* singleton, Act act) {
    return [singleton, act](engine::World&, const Json& args) -> std::optional<std::string> {
        T* instance = T::share.get();
        if (!instance) return missing(singleton);
        if (!instance->isStarted()) return std::string(singleton) + " has not started yet";
        return act(*instance, args);
    };
}

ScenarioOperations makeStandard() {
    ScenarioOperations ops;
    ops.add("Shoot.reset", {0, 2}, [](engine::World&, const Json& args) -> std::optional<std::string> {
        game::Shoot* shoot = game::Shoot::share.get();
        if (!shoot) return missing("Shoot");
        if (auto error = numbers(args)) return error;
        if (args.empty()) {
            shoot->reset();
        } else {
            shoot->reset(args[0].get<float>(), args[1].get<float>());
        }
        return std::nullopt;
    });
    ops.add("GoalDetermine.reset", {0}, [](engine::World&, const Json&) -> std::optional<std::string> {
        game::GoalDetermine* judge = game::GoalDetermine::share.get();
        if (!judge) return missing("GoalDetermine");
        judge->reset();
        return std::nullopt;
    });
    ops.add("CameraManager.reset", {0}, [](engine::World&, const Json&) -> std::optional<std::string> {
        game::CameraManager* rig = game::CameraManager::share.get();
        if (!rig) return missing("CameraManager");
        rig->reset();
        return std::nullopt;
    });
    ops.add("SwitchCamera.IsFront", {1}, [](engine::World&, const Json& args) -> std::optional<std::string> {
        game::SwitchCamera* views = game::SwitchCamera::share.get();
        if (!views) return missing("SwitchCamera");
        if (!args[0].is_boolean()) return std::string("SwitchCamera.IsFront takes true or false");
        views->IsFront(args[0].get<bool>());
        return std::nullopt;
    });
    using game::GoalKeeper;
    using game::GoalKeeperHorizontalFly;
    using game::GoalKeeperLevel;
    ops.add("GoalKeeperLevel.setLevel", {1},
            onShare<GoalKeeperLevel>("GoalKeeperLevel", [](auto& levels, const Json& args) {
                if (!args[0].is_number_integer()) return failed("GoalKeeperLevel.setLevel takes a whole number");
                levels.setLevel(args[0].get<int>());
                return done();
            }));
    ops.add("GoalKeeperLevel.setGKControlByHuman", {0},
            onShare<GoalKeeperLevel>("GoalKeeperLevel", [](auto& levels, const Json&) {
                levels.setGKControlByHuman();
                return done();
            }));
    ops.add("GoalKeeperLevel.setGKPreviousLevel", {0},
            onShare<GoalKeeperLevel>("GoalKeeperLevel", [](auto& levels, const Json&) {
                levels.setGKPreviousLevel();
                return done();
            }));
    ops.add("GoalKeeperHorizontalFly.IsAIControl", {1},
            onShare<GoalKeeperHorizontalFly>("GoalKeeperHorizontalFly", [](auto& fly, const Json& args) {
                if (!args[0].is_boolean()) return failed("GoalKeeperHorizontalFly.IsAIControl takes true or false");
                fly.IsAIControl(args[0].get<bool>());
                return done();
            }));
    ops.add("GoalKeeperHorizontalFly.MoveGKToLeft", {0},
            onShare<GoalKeeperHorizontalFly>("GoalKeeperHorizontalFly", [](auto& fly, const Json&) {
                fly.MoveGKToLeft();
                return done();
            }));
    ops.add("GoalKeeperHorizontalFly.MoveGKToRight", {0},
            onShare<GoalKeeperHorizontalFly>("GoalKeeperHorizontalFly", [](auto& fly, const Json&) {
                fly.MoveGKToRight();
                return done();
            }));
    ops.add("GoalKeeper.reset", {0}, onShare<GoalKeeper>("GoalKeeper", [](auto& keeper, const Json&) {
                keeper.reset();
                return done();
            }));
    return ops;
}

} // namespace

const ScenarioOperations& ScenarioOperations::standard() {
    static const ScenarioOperations ops = makeStandard();
    return ops;
}

void ScenarioOperations::add(std::string name, std::vector<std::size_t> argumentCounts, Operation run) {
    entries_.push_back({std::move(name), std::move(argumentCounts), std::move(run)});
}

const ScenarioOperations::Entry* ScenarioOperations::find(std::string_view name) const {
    for (const auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

std::optional<std::string> ScenarioOperations::check(std::string_view name, const nlohmann::json& args) const {
    const Entry* entry = find(name);
    if (!entry) return "unknown call \"" + std::string(name) + "\"";
    const std::size_t count = args.is_array() ? args.size() : 0;
    if (std::find(entry->argumentCounts.begin(), entry->argumentCounts.end(), count) == entry->argumentCounts.end())
        return "\"" + std::string(name) + "\" does not take " + std::to_string(count) + " arguments";
    return std::nullopt;
}

std::optional<std::string> ScenarioOperations::call(engine::World& world, std::string_view name,
                                                    const nlohmann::json& args) const {
    if (auto error = check(name, args)) return error;
    return find(name)->run(world, args.is_array() ? args : nlohmann::json::array());
}

} // namespace scenes
