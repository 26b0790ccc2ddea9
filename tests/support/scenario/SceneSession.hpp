#pragma once

#include "headless/scenario/ScenarioSession.hpp"

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace testsupport {

// A real scene by name under the scenario machinery, prepared and ready for its first frame, for
// fixtures that drive it frame by frame; a preparation error fails the test that asked. `classic`
// plays it at the original pacing, for the tests that pin those timings.
std::unique_ptr<headless::ScenarioSession> openScene(const std::string& scene, glm::ivec2 screen = {640, 960},
                                                     bool classic = false);

using TraceLines = std::vector<headless::TraceWriter::Line>;

// A scenario's text run to its end: the trace lines it wrote, or the parse or preparation error.
std::variant<TraceLines, std::string> runScenario(const std::string& text);

// The lines of one event, in order.
TraceLines linesOf(const TraceLines& lines, const std::string& event);

} // namespace testsupport
