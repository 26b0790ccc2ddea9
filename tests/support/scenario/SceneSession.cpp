#include "tests/support/scenario/SceneSession.hpp"

#include "headless/scenario/Scenario.hpp"

#include <gtest/gtest.h>

namespace testsupport {

std::unique_ptr<scenes::ScenarioSession> openScene(const std::string& scene, glm::ivec2 screen) {
    scenes::Scenario scenario;
    scenario.scene = scene;
    scenario.screen = screen;
    scenario.frames = 1 << 30; // the fixture decides when it is over
    auto session = std::make_unique<scenes::ScenarioSession>(scenario);
    const auto error = session->prepare();
    EXPECT_FALSE(error.has_value()) << *error;
    return session;
}

std::variant<TraceLines, std::string> runScenario(const std::string& text) {
    auto parsed = scenes::parseScenario(text, "s.json");
    if (auto* error = std::get_if<scenes::ScenarioError>(&parsed)) return "parse: " + error->message;
    scenes::ScenarioSession session(std::get<scenes::Scenario>(parsed));
    if (auto error = session.prepare()) return *error;
    session.run();
    return session.trace().lines();
}

TraceLines linesOf(const TraceLines& lines, const std::string& event) {
    TraceLines found;
    for (const auto& line : lines)
        if (line["event"] == event) found.push_back(line);
    return found;
}

} // namespace testsupport
