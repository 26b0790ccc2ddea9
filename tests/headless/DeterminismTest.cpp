// The same scenario and seed give the same trace, byte for byte: twice in one process and once
// more in a fresh one. A hash of a long run of the computer's kicks pins the trace itself, so a
// change anywhere in the simulation shows here even when each subsystem's own tests still pass.
#include "headless/scenario/Scenario.hpp"
#include "headless/scenario/ScenarioSession.hpp"

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Sixty turns: kicks, saves, goals, slow motion, the banner and the score line.
constexpr const char* kSixtyTurns = R"({
  "scene": "computer-kicks",
  "seed": 7,
  "frames": 100000,
  "until": "60:GoalDetermine.EventFinishShoot"
})";

// FNV-1a, 64 bits.
uint64_t fnv1a(const std::string& bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string hex(uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::string traceInThisProcess() {
    std::ostringstream out;
    headless::ScenarioSession session(std::get<headless::Scenario>(headless::parseScenario(kSixtyTurns, "turns.json")),
                                      &out);
    if (auto error = session.prepare()) return "refused: " + *error;
    session.run();
    return out.str();
}

std::string traceInAFreshProcess() {
    const auto file = std::filesystem::temp_directory_path() / ("setpiece-turns-" + std::to_string(getpid()) + ".json");
    std::ofstream(file) << kSixtyTurns;
    std::string trace;
    if (FILE* program = popen((std::string(SETPIECE_BINARY) + " run " + file.string()).c_str(), "r")) {
        std::array<char, 1 << 16> chunk{};
        for (std::size_t n; (n = std::fread(chunk.data(), 1, chunk.size(), program)) > 0;)
            trace.append(chunk.data(), n);
        pclose(program);
    }
    std::filesystem::remove(file);
    return trace;
}

} // namespace

TEST(Determinism, ALongRunOfTheComputersKicksIsTheSameTraceEveryTimeAndEverywhere) {
    // Changed on purpose (a new trace line, a tuned keeper, another scene layout)? Check the new
    // trace is the one meant, then put the hash this test prints here (see the README, "Determinism").
    constexpr const char* kExpectedHash = "d98977d0b7fba876";

    const std::string first = traceInThisProcess();
    const std::string second = traceInThisProcess();
    ASSERT_GT(first.size(), 100000u) << first.substr(0, 200);
    EXPECT_TRUE(first == second) << "two runs in one process differ";
    EXPECT_TRUE(first == traceInAFreshProcess()) << "a run of the program differs from one in this process";
    EXPECT_EQ(hex(fnv1a(first)), kExpectedHash)
        << "the 60-turn computer-kicks trace changed. If the change is meant, set kExpectedHash in " << __FILE__
        << " to the new hash above; if not, something made the simulation go another way.";
}
