#pragma once

#include "headless/scenario/ScenarioSession.hpp"
#include "tests/support/TempDir.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace ads_test {

using Lines = std::vector<headless::TraceWriter::Line>;

// A scenario on the real scenes with its store in a temporary folder, prepared (a refusal fails
// the test) and ready to step; `assets`, when given, stands in for the shipped asset folder.
struct AdsRun {
    testsupport::TempDir folder;
    std::unique_ptr<headless::ScenarioSession> session;

    explicit AdsRun(const std::string& text, const std::filesystem::path& assets = {}) {
        auto parsed = headless::parseScenario(text, "s.json");
        if (auto* error = std::get_if<headless::ScenarioError>(&parsed)) {
            ADD_FAILURE() << error->message;
            return;
        }
        session = std::make_unique<headless::ScenarioSession>(std::get<headless::Scenario>(std::move(parsed)));
        if (!assets.empty()) session->world().resources().setRoot(assets);
        session->useDataFolder(folder.path());
        if (auto error = session->prepare()) {
            ADD_FAILURE() << *error;
            session.reset();
        }
    }
    explicit operator bool() const { return session != nullptr; }
    headless::ScenarioSession* operator->() const { return session.get(); }
};

// The same scenario at the classic pacing, for the timings and moments of the original ads.
inline std::string classic(const std::string& text) {
    auto scenario = nlohmann::json::parse(text);
    scenario["classic"] = true;
    return scenario.dump();
}

// The main menu with these script entries (JSON objects, comma-separated) over `frames` frames.
inline std::string menu(const std::string& script, int frames, const std::string& extra = "") {
    return R"({"scene": "menu", "frames": )" + std::to_string(frames) + extra + R"(, "script": [)" + script + "]}";
}

// A script entry that taps a button.
inline std::string click(int frame, const char* button) {
    return R"({"frame": )" + std::to_string(frame) + R"(, "click": ")" + button + "\"}";
}

inline std::string call(int frame, const std::string& name, const std::string& args = "") {
    return R"({"frame": )" + std::to_string(frame) + R"(, "call": ")" + name + "\"" +
           (args.empty() ? "" : R"(, "args": [)" + args + "]") + "}";
}

// The log lines of the run with this text.
inline Lines logged(headless::ScenarioSession& session, const std::string& text) {
    Lines found;
    for (const auto& line : session.trace().linesOf("log"))
        if (line["text"] == text) found.push_back(line);
    return found;
}

inline double realOf(const headless::TraceWriter::Line& line) {
    return line["real"].get<double>();
}

inline bool shown(headless::ScenarioSession& session, const char* name) {
    for (const auto& o : session.world().objects())
        if (o->name() == name && !o->isDestroyed()) return o->activeInHierarchy();
    return false;
}

} // namespace ads_test
