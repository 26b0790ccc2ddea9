#pragma once

#include "engine/consent/ConsentSimulator.hpp"
#include "headless/scenario/ScenarioSession.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace consent_test {

using Lines = std::vector<headless::TraceWriter::Line>;

// A run of the real consent scene: `frames` frames at 1/60 s, with the scenario's other keys
// ("set", "store", "script") from `more`. The answers come 0.2 s after each request unless
// `more` sets another latency. `assets` and `dataFolder`, when given, stand in for the shipped
// assets and the in-memory store.
inline std::unique_ptr<headless::ScenarioSession> consentRun(int frames, nlohmann::json more = nlohmann::json::object(),
                                                             const std::filesystem::path& assets = {},
                                                             const std::filesystem::path& dataFolder = {}) {
    nlohmann::json scenario{{"scene", "consent"}, {"frames", frames}, {"set", {{"Consent.latency", 0.2}}}};
    for (const auto& [key, value] : more.items()) {
        if (key == "set") {
            scenario["set"].update(value);
        } else {
            scenario[key] = value;
        }
    }
    auto parsed = headless::parseScenario(scenario.dump(), "consent.json");
    if (auto* error = std::get_if<headless::ScenarioError>(&parsed)) {
        ADD_FAILURE() << error->message;
        return nullptr;
    }
    auto session = std::make_unique<headless::ScenarioSession>(std::get<headless::Scenario>(std::move(parsed)));
    if (!assets.empty()) session->world().resources().setRoot(assets);
    if (!dataFolder.empty()) session->useDataFolder(dataFolder);
    if (auto error = session->prepare()) {
        ADD_FAILURE() << *error;
        return nullptr;
    }
    session->run();
    return session;
}

inline engine::ConsentSimulator& simulator(headless::ScenarioSession& session) {
    return session.world().service<engine::ConsentSimulator>();
}

// The trace's lines of this event, those whose `key` is `value` when a key is given.
inline Lines linesOf(headless::ScenarioSession& session, const std::string& event, const std::string& key = "",
                     const std::string& value = "") {
    Lines found;
    for (const auto& line : session.trace().linesOf(event))
        if (key.empty() || (line.contains(key) && line[key] == value)) found.push_back(line);
    return found;
}

// The same run at the classic pacing, where the scene moves on after its fixed 5 s.
inline std::unique_ptr<headless::ScenarioSession> classicRun(int frames, nlohmann::json more = nlohmann::json::object(),
                                                             const std::filesystem::path& assets = {},
                                                             const std::filesystem::path& dataFolder = {}) {
    more["classic"] = true;
    return consentRun(frames, std::move(more), assets, dataFolder);
}

} // namespace consent_test
