#include "app/desktop/InputMapper.hpp"
#include "app/desktop/LiveGame.hpp"
#include "app/desktop/Window.hpp"
#include "app/desktop/WindowEvents.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/World.hpp"
#include "tests/support/TempDir.hpp"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Last: it brings X11's macros, which clash with names in the headers above.
#include <SDL_syswm.h>

namespace {

// The window's software OpenGL driver is unloaded when the window closes, before LeakSanitizer
// looks, so what it keeps for the whole process would read as leaks from an unknown module. Keep
// it loaded: its memory then stays reachable. Elsewhere than Debian's path this does nothing.
const bool kDriverKept =
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE) != nullptr;

std::string outputOf(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        pclose(pipe);
    }
    return out;
}

// Another program with a window of its own on the same X server, for as long as it is in scope.
struct OtherProgram {
    OtherProgram() {
        const std::string started = outputOf(std::string(SETPIECE_XMESSAGE) +
                                             " -title setpiece-other -geometry +300+0 other >/dev/null 2>&1 & echo $!");
        pid = std::atoi(started.c_str());
        const std::string found =
            outputOf(std::string(SETPIECE_XDOTOOL) + " search --sync --onlyvisible --name setpiece-other");
        windowId = found.substr(0, found.find('\n'));
    }
    ~OtherProgram() {
        if (pid > 0) kill(pid, SIGTERM);
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    pid_t pid = 0;
    std::string windowId;
};

// Free play in a real window on the test's X server, its events taken the program's way, while
// the X server is told to unmap, map and refocus the window as another program (or a window
// manager) would.
class WindowPause : public ::testing::Test {
protected:
    void SetUp() override {
        auto opened = app::Window::open({270, 480}, "Setpiece pause test");
        if (auto* error = std::get_if<app::WindowError>(&opened)) GTEST_FAIL() << error->message;
        window = std::move(std::get<std::unique_ptr<app::Window>>(opened));
        game = std::make_unique<app::LiveGame>("swipe", folder.path());
        const auto error = game->start(window->drawableSize());
        ASSERT_FALSE(error.has_value()) << *error;
        input = std::make_unique<app::InputMapper>(game->pausesOnFocusLoss());
        frames(5);
    }

    engine::World& world() { return game->world(); }
    std::string windowId() const {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        EXPECT_TRUE(SDL_GetWindowWMInfo(window->handle(), &info));
        return std::to_string(info.info.x11.window);
    }
    void xdotool(const std::string& arguments) {
        const std::string command = std::string(SETPIECE_XDOTOOL) + " " + arguments;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    void frame() {
        app::pollWindowEvents(*input, world());
        game->step(1.0f / 60.0f);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    // Frames until the X server's events have come in and the pause is as expected (the wait
    // only bounds a hang; nothing here is timed).
    void framesUntilPaused(bool paused) {
        for (int i = 0; i < 500 && world().application().paused() != paused; ++i) {
            frame();
            SDL_Delay(10);
        }
        ASSERT_EQ(world().application().paused(), paused);
    }
    // The loudest sample of what the game plays next (the crowd's theme loops all along).
    float loudness() {
        std::vector<float> mix(2 * 1024);
        world().service<engine::AudioSystem>().mix(mix.data(), 1024, 48000);
        float most = 0.0f;
        for (float sample : mix)
            most = std::max(most, std::abs(sample));
        return most;
    }
    // Game and real time stand still and nothing sounds over ten frames.
    void expectFrozen(const char* what) {
        const double time = world().time().time();
        const double real = world().time().realTime();
        frames(10);
        EXPECT_EQ(world().time().time(), time) << what;
        EXPECT_EQ(world().time().realTime(), real) << what;
        EXPECT_EQ(loudness(), 0.0f) << what;
    }
    void expectRunning(const char* what) {
        const double time = world().time().time();
        frames(10);
        EXPECT_GT(world().time().time(), time) << what;
        EXPECT_EQ(world().time().timeScale(), 1.0f) << what;
        EXPECT_GT(loudness(), 0.0f) << what;
    }

    testsupport::TempDir folder;
    std::unique_ptr<app::Window> window;
    std::unique_ptr<app::LiveGame> game;
    std::unique_ptr<app::InputMapper> input;
};

} // namespace

TEST_F(WindowPause, UnmappingPausesTimeAndSoundAndMappingAgainResumes) {
    expectRunning("at start");
    xdotool("windowunmap --sync " + windowId());
    framesUntilPaused(true);
    expectFrozen("unmapped");
    xdotool("windowmap --sync " + windowId());
    framesUntilPaused(false);
    expectRunning("mapped again, with no window manager to give the focus back");
}

TEST_F(WindowPause, FocusMovingToAnotherProgramsWindowPausesUntilItComesBack) {
    const OtherProgram other;
    ASSERT_FALSE(other.windowId.empty());
    xdotool("windowfocus --sync " + windowId());
    frames(30);
    ASSERT_FALSE(world().application().paused());
    xdotool("windowfocus --sync " + other.windowId);
    framesUntilPaused(true);
    expectFrozen("focus on the other program's window");
    xdotool("windowfocus --sync " + windowId());
    framesUntilPaused(false);
    expectRunning("focus back");
}
