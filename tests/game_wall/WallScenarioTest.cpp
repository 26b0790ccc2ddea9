/*
 * Checks how scenarios control the free-kick wall and what the trace says about it. A script is
 * wrapped into a scenario, parsed, prepared against the real scene and then run, in that order;
 * bad calls are refused by the first two steps, before any frame of the script is played. A placed
 * wall writes a "wall" line, and the last line of the trace carries the players of the wall still
 * standing.
 */
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "game/wall/Wall.hpp"
#include "headless/scenario/ScenarioSession.hpp"

#include <gtest/gtest.h>
#include <string>

using headless::parseScenario;
using headless::Scenario;
using headless::ScenarioError;

namespace {

using Line = headless::TraceWriter::Line;

// `entries` is the inside of the script array: objects separated by commas, without brackets. The
// default of four frames leaves room for calls on frames 1 to 3.
std::string withScript(const std::string& entries, int frames = 4) {
    return R"({"scene": "swipe", "frames": )" + std::to_string(frames) + R"(, "script": [)" + entries + "]}";
}

// The refusal of preparing the scenario against the real scene, or "" when it is accepted.
std::string refusalOf(const std::string& entries) {
    auto parsed = parseScenario(withScript(entries), "s.json");
    // The prefix tells a parse error from a refusal by prepare() in a failed check.
    if (auto* error = std::get_if<ScenarioError>(&parsed)) return "parse: " + error->message;
    headless::ScenarioSession session(std::get<Scenario>(parsed));
    return session.prepare().value_or("");
}

// Builds the same nested array of x, y, z as the trace, so the two can be compared as JSON values,
// order included.
Line positions(const game::Wall& wall) {
    Line list = Line::array();
    for (const glm::vec3& p : wall.playerPositions())
        list.push_back(Line::array({p.x, p.y, p.z}));
    return list;
}

} // namespace

TEST(WallScenario, EveryPlacedWallIsTracedAndTheEndLineShowsTheOneStanding) {
    // A new turn places no wall while the wall is off, so the two calls on frame 1 leave one wall
    // line between them. The turn on frame 2 gives the second; the uniform and alpha calls on
    // frame 3 add none.
    auto parsed = parseScenario(withScript(R"(
        {"frame": 1, "call": "TurnReset.newTurn", "args": [-6, -22]},
        {"frame": 1, "call": "DemoShoot.IsWallKick", "args": [true]},
        {"frame": 2, "call": "TurnReset.newTurn", "args": [0, -20]},
        {"frame": 3, "call": "Wall.setWallUniform", "args": ["Germany"]},
        {"frame": 3, "call": "Wall.setWallAlpha", "args": [false]})"),
                                "s.json");
    headless::ScenarioSession session(std::get<Scenario>(parsed));
    ASSERT_FALSE(session.prepare());
    session.run();
    const game::Wall& wall = *game::Wall::share;

    const auto lines = session.trace().linesOf("wall");
    ASSERT_EQ(lines.size(), 2u) << "one line per wall placed";
    EXPECT_EQ(lines[0]["frame"], 1);
    // The ball at (-6, -22) is atan(6 / 22), about 15.3 degrees, off the centre line, which falls
    // in the five-player band from 10 to 20.
    EXPECT_EQ(lines[0]["count"], 5) << "15 degrees out";
    EXPECT_EQ(lines[0]["players"].size(), 5u);
    // The row stands 11 m goal-side of the ball: -22 + 11 = -11.
    EXPECT_EQ(lines[0]["players"][0][2], -11.0);
    EXPECT_EQ(lines[1]["count"], 6);
    EXPECT_EQ(lines[1]["players"], positions(wall)) << "in placing order";
    EXPECT_EQ(session.trace().lines().back()["wall"], positions(wall));

    const auto& uniform = wall._renderers[0]->materials[2];
    ASSERT_NE(uniform->mainTexture(), nullptr);
    EXPECT_EQ(uniform->mainTexture()->name(), "Uniform/UniformFootball_Germany");
    // The see-through shader comes from setWallAlpha with false, and the uniform set before it
    // keeps its texture.
    EXPECT_EQ(uniform->shader(), "Transparent/Diffuse");
}

TEST(WallScenario, NoWallNoWallLinesAndAWallTakenDownLeavesTheEndLine) {
    auto parsed = parseScenario(withScript(R"(
        {"frame": 1, "call": "TurnReset.newTurn", "args": [0, -20]},
        {"frame": 2, "call": "Wall.IsWall", "args": [true]},
        {"frame": 2, "call": "Wall.setWall"},
        {"frame": 3, "call": "Wall.IsWall", "args": [false]})"),
                                "s.json");
    headless::ScenarioSession session(std::get<Scenario>(parsed));
    ASSERT_FALSE(session.prepare());
    session.run();
    EXPECT_EQ(session.trace().linesOf("wall").size(), 1u) << "only the explicit setWall placed one";
    EXPECT_FALSE(session.trace().lines().back().contains("wall"));
}

TEST(WallScenario, WallCallsAreCheckedBeforeTheRun) {
    // Country names must match in case, and a number is not taken for one. Calls with too many or
    // too few arguments are refused too.
    const std::pair<const char*, const char*> refused[] = {
        {R"({"frame":1,"call":"Wall.setWallUniform","args":["Narnia"]})", "expected a Country name, got \"Narnia\""},
        {R"({"frame":1,"call":"Wall.setWallUniform","args":["brazil"]})", "expected a Country name"},
        {R"({"frame":1,"call":"Wall.setWallUniform","args":[0]})", "expected a Country name, got 0"},
        {R"({"frame":1,"call":"Wall.IsWall","args":["yes"]})", "expected true or false"},
        {R"({"frame":1,"call":"Wall.setWall","args":[0,0]})", "Wall.setWall takes no arguments"},
        {R"({"frame":1,"call":"Wall.setWallAlpha"})", "takes 1 argument"},
    };
    for (auto [entry, message] : refused) {
        const std::string error = refusalOf(entry);
        EXPECT_NE(error.find(message), std::string::npos) << entry << " -> " << error;
    }
    // None counts as a Country name for this check, although it dresses nobody.
    EXPECT_EQ(refusalOf(R"({"frame":1,"call":"Wall.setWallUniform","args":["None"]})"), "");
    EXPECT_EQ(refusalOf(R"({"frame":1,"call":"Wall.setWallUniform","args":["BosniaAndHerzegovina"]})"), "");
}
