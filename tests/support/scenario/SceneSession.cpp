/*
 * Starts scenarios for tests in two ways: openScene() fills one in by code and leaves the frames
 * to the caller, while runScenario() parses text and runs it to its end.
 */
#include "tests/support/scenario/SceneSession.hpp"

#include "headless/scenario/Scenario.hpp"

#include <gtest/gtest.h>

namespace testsupport {

std::unique_ptr<headless::ScenarioSession> openScene(const std::string& scene, glm::ivec2 screen, bool classic) {
    headless::Scenario scenario;
    scenario.scene = scene;
    scenario.screen = screen;
    scenario.classic = classic;
    scenario.frames = 1 << 30; // the fixture decides when it is over
    auto session = std::make_unique<headless::ScenarioSession>(scenario);
    const auto error = session->prepare();
    // The error is dereferenced only if the check fails, because only then is the message built.
    // The session is returned either way.
    EXPECT_FALSE(error.has_value()) << *error;
    return session;
}

std::variant<TraceLines, std::string> runScenario(const std::string& text) {
    auto parsed = headless::parseScenario(text, "s.json");
    // Parse errors get a prefix and preparation errors do not, which tells the two apart.
    if (auto* error = std::get_if<headless::ScenarioError>(&parsed)) return "parse: " + error->message;
    headless::ScenarioSession session(std::get<headless::Scenario>(parsed));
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
