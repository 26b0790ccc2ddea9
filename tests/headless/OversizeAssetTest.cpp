// A hostile asset folder cannot take the program down. `setpiece run` goes from the main menu into
// the free-kick scene and kicks, in a child process held to 1 GiB of address space, with the
// ball's texture a real 13,000 px square PNG (1 MB on disk, 676 MB of pixels) and the crowd's
// sound a 400 MiB WAV. Each is refused before it is decoded, with one line, and the scene plays on.
#include "engine/core/Resources.hpp"
#include "tests/support/BlackPng.hpp"
#include "tests/support/TempDir.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define SETPIECE_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SETPIECE_UNDER_ASAN 1
#endif
#endif

namespace {

namespace fs = std::filesystem;

constexpr rlim_t kAddressSpace = rlim_t{1} << 30;
constexpr std::uint32_t kHugeWavData = 400u << 20;

// The menu's free-kick mode loads the swipe scene while the trace runs, so what its loading logs
// is in the trace; then a swipe kicks.
constexpr const char* kMenuToKick = R"({
  "scene": "menu", "seed": 1, "frames": 400,
  "script": [
    {"frame": 1, "click": "PlayButton"},
    {"frame": 2, "click": "ModeFreeKicks"},
    {"frame": 40, "pointer": "down", "at": [320, 200]},
    {"frame": 41, "pointer": "move", "at": [320, 280]},
    {"frame": 42, "pointer": "move", "at": [322, 360]},
    {"frame": 43, "pointer": "up"}
  ]
})";

// A 16-bit mono 44.1 kHz header whose data chunk says `dataBytes`; the file is then grown (sparse,
// zeros) to hold them all, so every byte the header claims is there.
void writeHugeWav(const fs::path& file, std::uint32_t dataBytes) {
    std::string header = "RIFF";
    const auto little = [&header](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            header.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    };
    little(36 + dataBytes, 4);
    header += "WAVEfmt ";
    little(16, 4);
    little(1, 2);         // PCM
    little(1, 2);         // mono
    little(44100, 4);     // frames a second
    little(44100 * 2, 4); // bytes a second
    little(2, 2);         // bytes a frame
    little(16, 2);        // bits a sample
    header += "data";
    little(dataBytes, 4);
    testsupport::writeBytes(file, header);
    fs::resize_file(file, header.size() + dataBytes);
}

struct Exit {
    int status = -1;
    std::string stderrText;
};

// Runs `setpiece run scenario` on the asset folder with the address space limited, its trace
// written to `trace`.
Exit runLimited(const fs::path& scenario, const fs::path& assets, const fs::path& trace, const fs::path& errors) {
    const pid_t child = fork();
    if (child < 0) {
        ADD_FAILURE() << "fork: " << std::strerror(errno);
        return {};
    }
    if (child == 0) {
        const rlimit limit{kAddressSpace, kAddressSpace};
        if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
        setenv("SETPIECE_ASSETS", assets.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const int out = open(trace.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0) _exit(126);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        execl(SETPIECE_BINARY, SETPIECE_BINARY, "run", scenario.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    Exit result;
    while (waitpid(child, &result.status, 0) < 0 && errno == EINTR) {}
    result.stderrText = testsupport::readBytes(errors);
    return result;
}

} // namespace

TEST(OversizeAsset, AHugeBallTextureAndCrowdSoundAreRefusedInOneLineEachUnder1GiB) {
#ifdef SETPIECE_UNDER_ASAN
    GTEST_SKIP() << "AddressSanitizer reserves terabytes of shadow memory, so no run fits a 1 GiB address space";
#endif
    testsupport::TempDir dir;
    const fs::path assets = dir / "assets";
    fs::copy(engine::Resources().root(), assets, fs::copy_options::recursive);
    testsupport::writeBytes(assets / "Ball/ball.png", testsupport::blackPng(13000, 13000));
    writeHugeWav(assets / "Sound/BG_crowd.wav", kHugeWavData);
    testsupport::writeBytes(dir / "kick.json", kMenuToKick);

    const Exit run = runLimited(dir / "kick.json", assets, dir / "trace.jsonl", dir / "stderr.txt");
    ASSERT_TRUE(WIFEXITED(run.status)) << "ended by signal " << (WIFSIGNALED(run.status) ? WTERMSIG(run.status) : 0)
                                       << ": " << run.stderrText;
    ASSERT_EQ(WEXITSTATUS(run.status), 0) << run.stderrText;

    std::vector<std::string> ballLines;
    std::vector<std::string> crowdLines;
    bool judged = false;
    bool ended = false;
    std::ifstream trace(dir / "trace.jsonl");
    for (std::string text; std::getline(trace, text);) {
        const auto line = nlohmann::json::parse(text, nullptr, false);
        ASSERT_FALSE(line.is_discarded()) << "not a JSON line: " << text;
        const std::string event = line.value("event", "");
        if (event == "log") {
            const std::string logged = line.value("text", "");
            if (logged.find("Ball/ball") != std::string::npos) ballLines.push_back(logged);
            if (logged.find("Sound/BG_crowd") != std::string::npos) crowdLines.push_back(logged);
        }
        judged = judged || event == "GoalDetermine.EventFinishShoot";
        ended = ended || event == "end";
    }
    ASSERT_EQ(ballLines.size(), 1u) << testing::PrintToString(ballLines);
    EXPECT_NE(ballLines[0].find("4096 px limit"), std::string::npos) << ballLines[0];
    EXPECT_NE(ballLines[0].find("placeholder"), std::string::npos) << ballLines[0];
    ASSERT_EQ(crowdLines.size(), 1u) << testing::PrintToString(crowdLines);
    EXPECT_NE(crowdLines[0].find("16 MiB limit"), std::string::npos) << crowdLines[0];
    EXPECT_NE(crowdLines[0].find("silence"), std::string::npos) << crowdLines[0];
    EXPECT_TRUE(judged) << "the kick was never judged";
    EXPECT_TRUE(ended);
}
