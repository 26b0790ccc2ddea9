#pragma once

#include "headless/scenario/ScenarioSession.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace screens_test {

using Lines = std::vector<headless::TraceWriter::Line>;

// A scenario on the real scenes, prepared (a refusal fails the test) and ready to step.
inline std::unique_ptr<headless::ScenarioSession> prepared(const std::string& text) {
    auto parsed = headless::parseScenario(text, "s.json");
    if (auto* error = std::get_if<headless::ScenarioError>(&parsed)) {
        ADD_FAILURE() << error->message;
        return nullptr;
    }
    auto session = std::make_unique<headless::ScenarioSession>(std::get<headless::Scenario>(std::move(parsed)));
    if (auto error = session->prepare()) {
        ADD_FAILURE() << *error;
        return nullptr;
    }
    return session;
}

// The scenes loaded during the run: its "scene" lines after the first, the scene it starts in.
inline Lines loads(headless::ScenarioSession& session) {
    Lines scenes = session.trace().linesOf("scene");
    if (!scenes.empty()) scenes.erase(scenes.begin());
    return scenes;
}

// The trace's lines of one event whose field `key` is `value`.
inline Lines linesWith(const Lines& lines, const std::string& event, const std::string& key, const std::string& value) {
    Lines found;
    for (const auto& line : lines)
        if (line["event"] == event && line.contains(key) && line[key] == value) found.push_back(line);
    return found;
}

// Where in the trace the first such line is; lines.size() when there is none.
inline std::size_t firstAt(const Lines& lines, const std::string& event, const std::string& key,
                           const std::string& value) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i]["event"] == event && lines[i].contains(key) && lines[i][key] == value) return i;
    return lines.size();
}

} // namespace screens_test
