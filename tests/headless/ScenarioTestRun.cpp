/*
 * Takes a scenario's text through parsing, preparation and play, and returns either the first
 * refusal or the lines of its trace. It also builds a campaign scenario of repeated wins, and
 * checks messages for length and control characters and traces for numbers that are not finite.
 */
#include "ScenarioTestRun.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace testsupport {

namespace {

std::optional<std::string> nonFinite(const headless::TraceWriter::Line& value, const std::string& path) {
    if (value.is_number_float() && !std::isfinite(value.get<double>())) return path;
    // An array's items() keys are its indices, so the second element of args is reported as
    // /args/1.
    if (value.is_structured())
        for (const auto& [key, child] : value.items())
            if (auto found = nonFinite(child, path + "/" + key)) return found;
    return std::nullopt;
}

} // namespace

ScenarioOutcome runScenarioText(const std::string& text, int frameCap) {
    auto parsed = headless::parseScenario(text, "s.json");
    if (auto* error = std::get_if<headless::ScenarioError>(&parsed)) return {error->message, {}};
    headless::Scenario scenario = std::get<headless::Scenario>(std::move(parsed));
    scenario.frames = std::min(scenario.frames, frameCap);
    headless::ScenarioSession session(std::move(scenario));
    if (auto error = session.prepare()) return {*error, {}};
    session.run();
    return {std::nullopt, session.trace().lines()};
}

std::string campaignWinsScenario(int wins) {
    nlohmann::json script = nlohmann::json::array();
    for (int i = 0; i < wins; ++i) {
        // Win i uses frames 1 + 3i and 2 + 3i: the third (i = 2) completes in frame 7 and clicks
        // in frame 8, within the 10 frames asked for.
        script.push_back({{"frame", 1 + 3 * i}, {"call", "GoalCounter.CompleteGame"}});
        script.push_back({{"frame", 2 + 3 * i}, {"click", "WinRestartButton"}});
    }
    return nlohmann::json{
        {"scene", "campaign"}, {"seed", 1}, {"frames", 3 * wins + 1}, {"classic", true}, {"script", script}}
        .dump();
}

bool isOneLine(const std::string& message) {
    constexpr std::size_t kLongest = 1200;
    return !message.empty() && message.size() <= kLongest && std::none_of(message.begin(), message.end(), [](char c) {
        // Where char is signed, UTF-8 bytes would compare as negative without the cast and be
        // refused as control characters.
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
}

std::optional<std::string> firstNonFinite(const std::vector<headless::TraceWriter::Line>& trace) {
    for (std::size_t i = 0; i < trace.size(); ++i)
        if (auto path = nonFinite(trace[i], "")) return "line " + std::to_string(i) + ": " + *path;
    return std::nullopt;
}

} // namespace testsupport
