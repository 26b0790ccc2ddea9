// Worlds share nothing: scenarios played at once, each in its own world on its own thread, trace
// byte for byte what each traces alone on the main thread.
#include "engine/core/Log.hpp"
#include "headless/scenario/Scenario.hpp"
#include "headless/scenario/ScenarioSession.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <latch>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Played {
    std::string name;
    std::string text;
};

std::vector<Played> scenarios() {
    // Long enough to overlap: a hundred computer kicks, and a duel played to its result. The
    // examples add the swipe, the wall, the campaign, the replay, two players and the menus, whose
    // click on another scene's button builds every scene of the game once in the process.
    std::vector<Played> all{
        {"computer-kicks", R"({"scene": "computer-kicks", "seed": 7, "frames": 100000,
                               "until": "100:GoalDetermine.EventFinishShoot"})"},
        {"duel", R"({"scene": "duel", "seed": 11, "frames": 20000, "until": "shown"})"},
    };
    for (const auto& entry : std::filesystem::directory_iterator(std::string(SETPIECE_SOURCE_DIR) + "/examples")) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        all.push_back({entry.path().filename().string(), text.str()});
    }
    return all;
}

std::string traceOf(const Played& played) {
    auto parsed = headless::parseScenario(played.text, played.name);
    if (auto* error = std::get_if<headless::ScenarioError>(&parsed)) return "unreadable: " + error->message;
    std::ostringstream out;
    headless::ScenarioSession session(std::get<headless::Scenario>(std::move(parsed)), &out);
    if (auto error = session.prepare()) return "refused: " + *error;
    session.run();
    return out.str();
}

// "" when equal; else the first line that differs.
std::string firstDifference(const std::string& a, const std::string& b) {
    std::istringstream left(a), right(b);
    std::string l, r;
    for (int line = 1;; ++line) {
        const bool moreLeft = static_cast<bool>(std::getline(left, l));
        const bool moreRight = static_cast<bool>(std::getline(right, r));
        if (!moreLeft && !moreRight) return "";
        if (moreLeft != moreRight || l != r)
            return "line " + std::to_string(line) + ":\n  alone:    " + (moreLeft ? l : "(end)") +
                   "\n  together: " + (moreRight ? r : "(end)");
    }
}

} // namespace

TEST(WorldsOnThreads, EachTracesAsItDoesAlone) {
    engine::Log::setStandardErrorEnabled(false); // the traces keep the log
    const std::vector<Played> all = scenarios();
    ASSERT_GE(all.size(), 4u);
    std::vector<std::string> alone;
    for (const Played& played : all)
        alone.push_back(traceOf(played));

    std::vector<std::string> together(all.size());
    std::latch start(static_cast<std::ptrdiff_t>(all.size()));
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < all.size(); ++i)
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            together[i] = traceOf(all[i]);
        });
    for (std::thread& thread : threads)
        thread.join();

    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_GT(alone[i].size(), 1000u) << all[i].name << ": " << alone[i].substr(0, 200);
        EXPECT_EQ(firstDifference(alone[i], together[i]), "") << all[i].name << " on its thread";
    }
    engine::Log::setStandardErrorEnabled(true);
}
