#pragma once

#include "engine/core/World.hpp"
#include "engine/ui/UiLookup.hpp"
#include "game/flow/DemoShoot.hpp"
#include "game/striker/ShootAI.hpp"
#include "tests/support/scenario/SceneSession.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// A real play scene by name, its first frame played, driven frame by frame from a test.
class FlowFixture : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

protected:
    explicit FlowFixture(const std::string& scene = "swipe") {
        session = testsupport::openScene(scene);
        frames(1);
    }

    engine::World& world() { return session->world(); }
    game::DemoShoot& turn() { return *game::DemoShoot::share; }
    game::ShootAI& striker() { return *game::ShootAI::shareAI; }
    glm::vec3 ballPosition() { return striker().ballObject()->position(); }
    float now() { return world().time().time(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            session->step();
    }
    void seconds(float s) { frames(static_cast<int>(std::lround(s / kFrame))); }

    std::vector<headless::TraceWriter::Line> lines(const std::string& event) { return session->trace().linesOf(event); }
    std::size_t count(const std::string& event) { return lines(event).size(); }
    // Game times of an event's lines (the time of the frame each was raised in).
    std::vector<float> timesOf(const std::string& event) {
        std::vector<float> out;
        for (const auto& line : lines(event))
            out.push_back(line["time"].get<float>());
        return out;
    }
    // Frames until the next verdict or the limit: whether one came.
    bool untilVerdict(int limit = 900) {
        const std::size_t before = count("GoalDetermine.EventFinishShoot");
        for (int i = 0; i < limit && count("GoalDetermine.EventFinishShoot") == before; ++i)
            frames(1);
        return count("GoalDetermine.EventFinishShoot") > before;
    }

    // A shown widget by its object's name (the test fails without one).
    template <class Widget>
    Widget& widget(const char* name) {
        Widget* found = engine::findWidget<Widget>(world(), name);
        if (!found) {
            ADD_FAILURE() << "no shown widget " << name;
            throw std::runtime_error(name);
        }
        return *found;
    }

    std::unique_ptr<headless::ScenarioSession> session;
};
