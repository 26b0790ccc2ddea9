#include "engine/anim/Animator.hpp"
#include "engine/core/Log.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "headless/scenario/Scenario.hpp"
#include "headless/scenario/ScenarioSession.hpp"
#include "tests/support/AssetCopy.hpp"
#include "tests/support/TempDir.hpp"

#include <filesystem>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<headless::TraceWriter::Line>;
using testsupport::AssetCopy;

// Every way a data file can fail to give the scene anything.
struct Fault {
    const char* name;
    void (*make)(const fs::path& file); // in place of the file, which is gone
};
const Fault kFaults[] = {
    {"missing", [](const fs::path&) {}},
    {"malformed", [](const fs::path& file) { testsupport::writeBytes(file, R"({"levels": [)"); }},
    {"refused", [](const fs::path& file) { testsupport::writeBytes(file, R"({"nothing": {"known": 1}})"); }},
    {"empty", [](const fs::path& file) { testsupport::writeBytes(file, "{}"); }},
    {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
    {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
    {"a device", [](const fs::path& file) { fs::create_symlink("/dev/null", file); }},
};

struct Played {
    std::vector<std::string> linesNaming; // log lines that name the file
    bool kicked = false;
    bool dived = false;
    Lines play;                      // the trace without its log lines
    std::vector<glm::vec3> keeperAt; // frame by frame
};

// A kick in a play scene: the player's swipe a little right of the keeper (where the player
// kicks), or the computer's 1.5 s into the turn.
constexpr const char* kKick = R"([
    {"frame": 1, "call": "Shoot.reset", "args": [0, -18]},
    {"frame": 2, "pointer": "down", "at": [320, 200]},
    {"frame": 3, "pointer": "move", "at": [340, 280]},
    {"frame": 4, "pointer": "move", "at": [365, 360]},
    {"frame": 5, "pointer": "up"}])";

// Four seconds of a play scene on these assets, with the log lines that name `file`.
Played play(const std::string& scene, const AssetCopy& assets, const std::string& file,
            const std::string& script = kKick, int frames = 240) {
    // The classic pacing: its keeper dives by himself, in the scenes where the player keeps too.
    const std::string text = R"({"scene": ")" + scene + R"(", "classic": true, "seed": 4, "frames": )" +
                             std::to_string(frames) + R"(, "script": )" + script + "}";
    Played played;
    engine::LogCapture log;
    auto parsed = headless::parseScenario(text, "s.json");
    headless::ScenarioSession session(std::get<headless::Scenario>(std::move(parsed)));
    session.world().resources().setRoot(assets.root());
    if (auto error = session.prepare()) {
        ADD_FAILURE() << scene << ": " << *error;
        return played;
    }
    while (session.step()) {
        const game::GoalKeeper* keeper = game::GoalKeeper::share.get();
        if (!keeper) continue;
        played.dived = played.dived || keeper->animator()->currentStateName().starts_with("save");
        played.keeperAt.push_back(keeper->sceneObject().position());
    }
    for (const auto& line : session.trace().lines()) {
        played.kicked = played.kicked || line["event"] == "Shoot.EventShoot";
        if (line["event"] != "log") played.play.push_back(line);
    }
    for (const auto& line : log.lines())
        if (line.text.find(file + ".json") != std::string::npos) played.linesNaming.push_back(line.text);
    return played;
}

struct SceneFile {
    std::string scene;
    std::string file;
};

void PrintTo(const SceneFile& p, std::ostream* out) {
    *out << p.scene << " with " << p.file << ".json";
}

std::string label(const ::testing::TestParamInfo<SceneFile>& param) {
    std::string label = param.param.scene + "_" + param.param.file;
    for (char& c : label)
        if (c == '-') c = '_';
    return label;
}

// A copy of the assets with the file broken in this way.
struct BrokenAssets {
    BrokenAssets(const std::string& file, const Fault& fault) {
        std::filesystem::remove(assets.config(file));
        fault.make(assets.config(file));
    }
    AssetCopy assets;
};

class BrokenSceneData : public ::testing::TestWithParam<SceneFile> {};
class BrokenScreenData : public ::testing::TestWithParam<SceneFile> {};

} // namespace

// A data file that gives the scene nothing is one line naming it, and the scene plays on as it
// does with the shipped file: the same kick, the same dive, the same trace.
TEST_P(BrokenSceneData, IsOneLineAndTheScenePlaysAsShipped) {
    const auto& [scene, file] = GetParam();
    const Played shipped = play(scene, AssetCopy(), file);
    EXPECT_TRUE(shipped.linesNaming.empty()) << shipped.linesNaming.front();
    ASSERT_TRUE(shipped.kicked);
    ASSERT_TRUE(shipped.dived);
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(file + ".json " + fault.name);
        const Played broken = play(scene, BrokenAssets(file, fault).assets, file);
        ASSERT_EQ(broken.linesNaming.size(), 1u) << ::testing::PrintToString(broken.linesNaming);
        EXPECT_TRUE(broken.kicked);
        EXPECT_TRUE(broken.dived);
        EXPECT_EQ(broken.play, shipped.play);
        EXPECT_TRUE(broken.keeperAt == shipped.keeperAt) << "the keeper moves as with the shipped file";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPlayScene, BrokenSceneData,
                         ::testing::Values(SceneFile{"swipe", "swipe"}, SceneFile{"swipe", "keeper"},
                                           SceneFile{"computer-kicks", "swipe"}, SceneFile{"computer-kicks", "keeper"},
                                           SceneFile{"player-keeps", "swipe"}, SceneFile{"player-keeps", "keeper"},
                                           SceneFile{"duel", "swipe"}, SceneFile{"duel", "keeper"},
                                           SceneFile{"duel-2p", "swipe"}, SceneFile{"duel-2p", "keeper"},
                                           SceneFile{"campaign", "swipe"}, SceneFile{"campaign", "keeper"},
                                           SceneFile{"campaign", "levels"}, SceneFile{"campaign", "ads"}),
                         label);

// The screens before play read theirs once each, and a fault is one line there too: the ads and
// the level selection then go on as shipped, and the consent screen without a test device. A few
// frames of each, before the loading screen moves on to the menu (which reads the ads again).
TEST_P(BrokenScreenData, IsOneLine) {
    const auto& [scene, file] = GetParam();
    const Played shipped = play(scene, AssetCopy(), file, "[]", 3);
    EXPECT_TRUE(shipped.linesNaming.empty()) << shipped.linesNaming.front();
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(file + ".json " + fault.name);
        const Played broken = play(scene, BrokenAssets(file, fault).assets, file, "[]", 3);
        ASSERT_EQ(broken.linesNaming.size(), 1u) << ::testing::PrintToString(broken.linesNaming);
        if (file != "consent") {
            EXPECT_EQ(broken.play, shipped.play);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, BrokenScreenData,
                         ::testing::Values(SceneFile{"consent", "consent"}, SceneFile{"loading", "ads"},
                                           SceneFile{"menu", "ads"}, SceneFile{"menu", "levels"}),
                         label);

// A file that sets a few fields leaves the others as shipped, the swipe on among them.
TEST(SceneDataOverShipped, AFileThatSetsSomeFieldsLeavesTheRestAsShipped) {
    const AssetCopy assets;
    testsupport::writeBytes(assets.config("swipe"), R"({"Shoot": {"_speedMin": 20}})");
    const Played played = play("swipe", assets, "swipe");
    EXPECT_TRUE(played.linesNaming.empty()) << played.linesNaming.front();
    EXPECT_TRUE(played.kicked);
    bool faster = false;
    for (const auto& line : played.play)
        faster = faster || (line["event"] == "Shoot.EventChangeSpeedZ" && line["value"] == 20.0);
    EXPECT_TRUE(faster) << "the file's own value is used";
}
