#include "ScenarioTestRun.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"
#include "scenes/catalog/SceneCatalog.hpp"
#include "scenes/data/Descriptions.hpp"
#include "scenes/data/SceneOrder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Every tunable field of the swipe scene with the values at the edges of what it accepts.
std::vector<std::pair<std::string, nlohmann::json>> edgeValues() {
    engine::World world;
    scenes::SceneCatalog::openNow(world, scenes::SceneOrder::kSwipe);
    std::vector<std::pair<std::string, nlohmann::json>> values;
    for (const auto& description : world.service<scenes::Descriptions>().all())
        for (const auto& field : description.fields())
            for (const auto& edge : field.spec.edges())
                values.emplace_back(field.name, edge);
    return values;
}

} // namespace

// Whatever a scenario or scene data file sets within a field's accepted range, the game stays
// finite: a kick is played and no position, speed or value in the trace is NaN or infinite.
TEST(TunableEdges, EveryAcceptedValueKeepsAKickFinite) {
    const auto values = edgeValues();
    ASSERT_GT(values.size(), 40u);
    for (const auto& [name, value] : values) {
        const nlohmann::json scenario = {{"scene", "swipe"},
                                         {"frames", 240},
                                         {"set", {{name, value}}},
                                         {"script",
                                          {{{"frame", 1}, {"call", "TurnReset.newTurn"}, {"args", {0, -18}}},
                                           {{"frame", 2}, {"pointer", "down"}, {"at", {320, 200}}},
                                           {{"frame", 3}, {"pointer", "move"}, {"at", {320, 280}}},
                                           {{"frame", 4}, {"pointer", "move"}, {"at", {340, 360}}},
                                           {{"frame", 30}, {"pointer", "move"}, {"at", {600, 900}}},
                                           {{"frame", 31}, {"pointer", "up"}}}}};
        const auto outcome = testsupport::runScenarioText(scenario.dump());
        ASSERT_FALSE(outcome.refusal) << name << " = " << value << ": " << *outcome.refusal;
        const auto bad = testsupport::firstNonFinite(outcome.trace);
        EXPECT_FALSE(bad) << name << " = " << value << ": " << *bad;
    }
}
