#pragma once

#include "engine/core/World.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/ui/TextLabel.hpp"
#include "headless/scenario/ScenarioSession.hpp"
#include "tests/support/TempDir.hpp"

#include <cstdint>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The campaign scene on a store file in a fresh folder, its level's targets given by the test.
class CampaignFixture : public ::testing::Test {
protected:
    // Aims that score against the level's keeper and that go wide of the goal.
    static constexpr glm::vec2 kScoring{2.9f, 0.4f};
    static constexpr glm::vec2 kWide{7.5f, 1.0f};

    // Opens the scene with these store values and, when given, one level of these targets in
    // place of the shipped tables.
    void open(const std::vector<std::pair<std::string, std::int64_t>>& stored, int goals = 0, int kicks = 0);
    // Set before open: the scene plays at the classic pacing (the original moments).
    bool classic = false;

    engine::World& world() { return session->world(); }
    engine::KeyValueStore& store();
    void frames(int n);
    // One kick from behind the kick volume toward a point of the goal mouth, played until the
    // next turn or the end of the level.
    void kick(glm::vec2 aim);
    // The same kick launched, played until the level is decided (at most 600 frames).
    void kickToTheEnd(glm::vec2 aim);
    // The ball put behind the kick volume and swiped toward the aim, its flight not yet played.
    void swipe(glm::vec2 aim);
    // A shown label's text ("" and a failure when there is none).
    std::string label(const char* name);
    bool shown(const char* panel);
    int logged(const std::string& line);

    testsupport::TempDir dir;
    std::unique_ptr<headless::ScenarioSession> session;
};
