#include "ScenarioTestRun.hpp"

#include "engine/core/World.hpp"
#include "scenes/content/KeeperData.hpp"
#include "tests/support/TempDir.hpp"

#include <cmath>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

// A seeded generator of malformed and hostile inputs, fed to the scenario reader (and, for what
// it accepts, the scene and a short run) and to the scene-data reader. Each must be refused with
// one printable line or run cleanly, with no NaN or infinity in the trace.

namespace {

std::string fileText(const std::string& relative) {
    std::ifstream in(std::string(SETPIECE_SOURCE_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every key and every kind of script entry, for the generator to spoil.
const std::string kEveryKey = R"({
  "scene": "swipe", "seed": 7, "screen": [480, 800], "frame": 0.02, "frames": 40,
  "until": "GoalDetermine.EventFinishShoot",
  "store": {"coins": 3},
  "set": {"Shoot._speedMin": 19, "CameraManager": {"_FOVportrait": 41}},
  "script": [
    {"frame": 1, "call": "Shoot.reset", "args": [0.5, -17]},
    {"frame": 1, "call": "GoalKeeperLevel.setLevel", "args": [4]},
    {"frame": 2, "pointer": "down", "at": [240, 150]},
    {"frame": 3, "touches": 1},
    {"frame": 3, "pointer": "move", "at": [250, 400]},
    {"frame": 4, "pointer": "up", "at": [250, 420]},
    {"frame": 5, "set": {"Shoot._speedMax": 31}},
    {"frame": 6, "screen": [800, 480]},
    {"frame": 7, "pause": true}, {"frame": 9, "pause": false},
    {"frame": 10, "slider": "GKLevelSlider", "value": 0.25},
    {"frame": 11, "toggle": "GKBeGoalKeeperToggle", "value": false},
    {"frame": 12, "click": "GKBeGoalKeeperToggle"}
  ]
})";

// Raw values that replace a value of the document, as text, since a JSON library cannot hold
// some of them (1e999).
std::vector<std::string> substitutes() {
    return {"\"x\"",
            "\"\"",
            "0",
            "-1",
            "2.5",
            "true",
            "null",
            "[]",
            "{}",
            "[0, 0]",
            "{\"frame\": 1}",
            "4294967297",
            "-2147483649",
            "9223372036854775808",
            "18446744073709551616",
            "1e999",
            "-1e400",
            "3.5e38",
            "-3.4e38",
            "1e-400",
            "\"\\u0000\\n\\u001b[2J\"",
            std::string(200, '[') + std::string(200, ']'),
            "\"" + std::string(20000, 'n') + "\""};
}

// The document's text with the value at `pointer` replaced by `raw`.
std::string replaced(const nlohmann::json& document, const nlohmann::json::json_pointer& pointer,
                     const std::string& raw) {
    static const std::string kMark = "\x01mark\x01";
    nlohmann::json copy = document;
    copy[pointer] = kMark;
    std::string text = copy.dump();
    const std::string quoted = nlohmann::json(kMark).dump();
    return text.replace(text.find(quoted), quoted.size(), raw);
}

// Where a value is swapped. Call arguments and tunable values are left alone: whether they suit
// the operation or the field is checked against the scene's description of its classes, and
// tested with it.
void pointersOf(const nlohmann::json& value, const nlohmann::json::json_pointer& at,
                std::vector<nlohmann::json::json_pointer>& out) {
    if (!at.empty()) out.push_back(at);
    if (!at.empty() && (at.back() == "args" || at.back() == "set")) return;
    if (value.is_object())
        for (const auto& [key, child] : value.items())
            pointersOf(child, at / key, out);
    if (value.is_array())
        for (std::size_t i = 0; i < value.size(); ++i)
            pointersOf(value[i], at / i, out);
}

class Generator {
public:
    explicit Generator(std::vector<std::string> seeds) : seeds_(std::move(seeds)) {}

    // Every truncation, every value swapped for every substitute, then random damage up to
    // `count` cases in all.
    void forEach(std::size_t count, const std::function<void(const std::string&)>& use) {
        std::size_t made = 0;
        const auto emit = [&](const std::string& text) {
            if (made++ < count) use(text);
        };
        for (const std::string& seed : seeds_)
            for (std::size_t length = 0; length < seed.size(); ++length)
                emit(seed.substr(0, length));
        for (const std::string& seed : seeds_) {
            const auto document = nlohmann::json::parse(seed);
            std::vector<nlohmann::json::json_pointer> pointers;
            pointersOf(document, nlohmann::json::json_pointer(), pointers);
            for (const auto& pointer : pointers)
                for (const std::string& raw : substitutes())
                    emit(replaced(document, pointer, raw));
        }
        while (made < count)
            emit(damaged());
    }

private:
    std::size_t below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

    std::string damaged() {
        switch (below(12)) {
        case 0: { // random bytes
            std::string bytes(below(300), '\0');
            for (char& c : bytes)
                c = static_cast<char>(below(256));
            return bytes;
        }
        case 1: { // a value nested deep, a little or far beyond the limit
            const std::size_t depth = 60 + below(10) + below(2) * below(1000000);
            return replacedAtRandom(std::string(depth, '[') + std::string(depth, ']'));
        }
        case 2: // any value swapped for another kind
            return replacedAtRandom(substitutes()[below(substitutes().size())]);
        case 3: { // only digits changed: still valid, with odd numbers
            std::string text = seeds_[below(seeds_.size())];
            for (int edits = 0; edits < 3; ++edits) {
                const std::size_t at = below(text.size());
                if (std::isdigit(static_cast<unsigned char>(text[at]))) text[at] = static_cast<char>('0' + below(10));
            }
            return text;
        }
        default:
            break;
        }
        std::string text = seeds_[below(seeds_.size())];
        static const char* const kTokens[] = {"{",    "}", "[",       "]",          "\"",   ",",    ":",  "-", "1e999",
                                              "null", "0", "\\u0000", "4294967297", "\xFF", "\xC3", "\n", " "};
        for (std::size_t edits = 1 + below(4); edits > 0 && !text.empty(); --edits) {
            const std::size_t at = below(text.size());
            switch (below(5)) {
            case 0:
                text[at] = static_cast<char>(below(256));
                break;
            case 1:
                text.erase(at, 1 + below(20));
                break;
            case 2:
                text.insert(at, kTokens[below(std::size(kTokens))]);
                break;
            case 3: // a digit changed keeps the document valid and its numbers odd
                if (std::isdigit(static_cast<unsigned char>(text[at])))
                    text[at] = static_cast<char>('0' + below(10));
                else
                    text.insert(at, std::to_string(below(10)));
                break;
            default:
                text.insert(at, text.substr(below(text.size()), below(40)));
                break;
            }
        }
        return text;
    }

    std::string replacedAtRandom(const std::string& raw) {
        const auto document = nlohmann::json::parse(seeds_[below(seeds_.size())]);
        std::vector<nlohmann::json::json_pointer> pointers;
        pointersOf(document, nlohmann::json::json_pointer(), pointers);
        return replaced(document, pointers[below(pointers.size())], raw);
    }

    std::vector<std::string> seeds_;
    std::mt19937 random_{20240611};
};

// Frames played of each accepted scenario: enough for a kick to fly, few enough for thousands.
constexpr int kFramesPerRun = 60;

} // namespace

TEST(ScenarioFuzz, MalformedScenariosAreRefusedInOneLineOrRunCleanly) {
    Generator generator({fileText("examples/kick.json"), kEveryKey});
    std::size_t refused = 0, ran = 0;
    generator.forEach(8000, [&](const std::string& text) {
        const auto outcome = testsupport::runScenarioText(text, kFramesPerRun);
        if (outcome.refusal) {
            ++refused;
            EXPECT_TRUE(testsupport::isOneLine(*outcome.refusal)) << outcome.refusal->substr(0, 2000);
        } else {
            ++ran;
            const auto bad = testsupport::firstNonFinite(outcome.trace);
            EXPECT_FALSE(bad) << *bad << " in the trace of " << text.substr(0, 2000);
        }
    });
    // Both ways out are exercised: the generator is not all noise, nor all valid.
    EXPECT_GT(refused, 1000u);
    EXPECT_GT(ran, 100u);
}

TEST(ScenarioFuzz, MalformedSceneDataIsRefusedInOneLineOrReadWithinRange) {
    testsupport::TempDir assets;
    std::filesystem::create_directories(assets.path() / "config");
    engine::World world;
    world.resources().setRoot(assets.path());
    Generator generator({fileText("assets/config/keeper.json")});
    std::size_t refused = 0, read = 0;
    generator.forEach(6000, [&](const std::string& text) {
        std::ofstream(assets.path() / "config/keeper.json", std::ios::trunc | std::ios::binary) << text;
        const auto loaded = scenes::KeeperData::load(world, "config/keeper");
        if (const auto* error = std::get_if<std::string>(&loaded)) {
            ++refused;
            EXPECT_TRUE(testsupport::isOneLine(*error)) << error->substr(0, 2000);
            return;
        }
        ++read;
        const game::KeeperLevelTable& levels = std::get<scenes::KeeperData>(loaded).levels;
        EXPECT_FALSE(levels.empty());
        for (const game::KeeperLevel& row : levels.rows()) {
            const auto& dive = row.dive;
            EXPECT_TRUE(std::isfinite(dive.diveTime) && std::isfinite(dive.farDiveTime) && std::isfinite(dive.reach) &&
                        std::isfinite(dive.jump));
            EXPECT_TRUE(std::isfinite(row.responsive) && std::isfinite(row.walkSpeed) &&
                        std::isfinite(row.flyDistance) && std::isfinite(row.delayFactor) && std::isfinite(row.hands));
        }
    });
    EXPECT_GT(refused, 500u);
    EXPECT_GT(read, 10u);
}
