#include "engine/anim/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "headless/scenario/Scenario.hpp"
#include "headless/scenario/ScenarioSession.hpp"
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
using Lines = std::vector<scenes::TraceWriter::Line>;

// An asset folder like the build's, whose configuration files are copies that a test may break;
// everything else is linked.
class AssetCopy {
public:
    AssetCopy() {
        const fs::path shipped = engine::Resources().root();
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "config")
                fs::create_directory_symlink(entry.path(), dir / entry.path().filename().string());
        fs::copy(shipped / "config", dir / "config");
    }
    fs::path root() const { return dir.path(); }
    fs::path config(const std::string& name) const { return dir / ("config/" + name + ".json"); }

private:
    testsupport::TempDir dir;
};

// Every way a data file can fail to give the scene anything.
enum class Fault { Missing, Malformed, Refused, Empty, Folder, Fifo, Device };
constexpr Fault kFaults[] = {Fault::Missing, Fault::Malformed, Fault::Refused, Fault::Empty,
                             Fault::Folder,  Fault::Fifo,      Fault::Device};

const char* name(Fault fault) {
    switch (fault) {
    case Fault::Missing:
        return "missing";
    case Fault::Malformed:
        return "malformed";
    case Fault::Refused:
        return "refused";
    case Fault::Empty:
        return "empty";
    case Fault::Folder:
        return "a folder";
    case Fault::Fifo:
        return "a FIFO";
    case Fault::Device:
        return "a device";
    }
    return "";
}

void breakFile(const fs::path& file, Fault fault) {
    fs::remove(file);
    switch (fault) {
    case Fault::Missing:
        break;
    case Fault::Malformed:
        testsupport::writeBytes(file, R"({"levels": [)");
        break;
    case Fault::Refused:
        testsupport::writeBytes(file, R"({"nothing": {"known": 1}})");
        break;
    case Fault::Empty:
        testsupport::writeBytes(file, "{}");
        break;
    case Fault::Folder:
        fs::create_directory(file);
        break;
    case Fault::Fifo:
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        break;
    case Fault::Device:
        fs::create_symlink("/dev/null", file);
        break;
    }
}

struct Played {
    std::vector<std::string> linesNaming; // log lines that name the file
    bool kicked = false;
    bool dived = false;
    Lines play;                      // the trace without its log lines
    std::vector<glm::vec3> keeperAt; // frame by frame
};

// A kick in the scene: the player's swipe a little right of the keeper (where the player kicks),
// or the computer's 1.5 s into the turn.
Played play(const std::string& scene, const AssetCopy& assets, const std::string& file) {
    const std::string text = R"({"scene": ")" + scene + R"(", "seed": 4, "frames": 240, "script": [
        {"frame": 1, "call": "Shoot.reset", "args": [0, -18]},
        {"frame": 2, "pointer": "down", "at": [320, 200]},
        {"frame": 3, "pointer": "move", "at": [340, 280]},
        {"frame": 4, "pointer": "move", "at": [365, 360]},
        {"frame": 5, "pointer": "up"}]})";
    Played played;
    engine::LogCapture log;
    auto parsed = scenes::parseScenario(text, "s.json");
    scenes::ScenarioSession session(std::get<scenes::Scenario>(std::move(parsed)));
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

class BrokenSceneData : public ::testing::TestWithParam<SceneFile> {};

} // namespace

// A data file that gives the scene nothing is one line naming it, and the scene plays on as it
// does with the shipped file: the same kick, the same dive, the same trace.
TEST_P(BrokenSceneData, IsOneLineAndTheScenePlaysAsShipped) {
    const auto& [scene, file] = GetParam();
    const Played shipped = play(scene, AssetCopy(), file);
    EXPECT_TRUE(shipped.linesNaming.empty()) << shipped.linesNaming.front();
    ASSERT_TRUE(shipped.kicked);
    ASSERT_TRUE(shipped.dived);
    for (const Fault fault : kFaults) {
        SCOPED_TRACE(file + ".json " + name(fault));
        const AssetCopy assets;
        breakFile(assets.config(file), fault);
        const Played broken = play(scene, assets, file);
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
                         [](const ::testing::TestParamInfo<SceneFile>& param) {
                             std::string label = param.param.scene + "_" + param.param.file;
                             for (char& c : label)
                                 if (c == '-') c = '_';
                             return label;
                         });
