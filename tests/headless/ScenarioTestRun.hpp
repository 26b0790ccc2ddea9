#pragma once

#include "headless/scenario/ScenarioSession.hpp"

#include <optional>
#include <string>

namespace testsupport {

// What became of a scenario's text: refused (by the reader or against the scene) with a message,
// or played to its end.
struct ScenarioOutcome {
    std::optional<std::string> refusal;
    std::vector<headless::TraceWriter::Line> trace;
};

// Parses the text as "s.json", prepares it against its scene and, when accepted, plays at most
// `frameCap` frames of it.
ScenarioOutcome runScenarioText(const std::string& text, int frameCap = 1 << 30);

// A campaign scenario of `wins` wins in a row: each the goal counter reaching its target, then the
// win panel's "Play again", which reloads the scene (its components start in the frame after, so
// each win takes three frames). Every win grants its coins through the store. At the original
// pacing, where the panel comes in the frame of the win.
std::string campaignWinsScenario(int wins);

// Whether a message is fit to print: one line of printable text, of bounded length.
bool isOneLine(const std::string& message);

// The first number in the trace that is not finite (NaN or infinite), as "line N: path".
std::optional<std::string> firstNonFinite(const std::vector<headless::TraceWriter::Line>& trace);

} // namespace testsupport
