#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <string>

namespace app {

enum class MultisampleMode { Auto, On, Off };

// What the desktop program was asked to do.
struct DesktopOptions {
    std::string scene;                // empty: the first scene of the build order
    std::filesystem::path dataDir;    // empty: the usual data folder
    std::filesystem::path screenshot; // empty: play until the window closes
    int frames = 0;                   // frames to run before the screenshot
    std::filesystem::path script;     // a scenario whose script drives the window
    std::string watch;                // a share code whose turn the window plays
    int benchFrames = 0;              // 0: no benchmark
    glm::ivec2 windowSize{540, 960};
    MultisampleMode multisample = MultisampleMode::Auto;
    // Frames per second: kDisplayRate paces play to the display (vsync, and a limiter where vsync
    // does not hold), 0 leaves the frames uncapped. Screenshots and benchmarks run uncapped unless
    // a rate is given.
    static constexpr int kDisplayRate = -1;
    int fps = kDisplayRate;
    // The 3D view's size as a share of the window's (the UI is always drawn at full size);
    // kAutoScale: full size on a graphics card, smaller under software rendering.
    static constexpr float kAutoScale = 0.0f;
    float renderScale = kAutoScale;
    // While the view stays put, what stands still is drawn once into a layer of its own and copied
    // into each frame (the frame is the same; off draws every surface every frame).
    bool stillLayer = true;
    // The tuning panels start open; otherwise free play and screenshots start with them folded
    // behind "Tune" (a --script run always opens them: its script may reach their widgets).
    bool tune = false;
    // Listed when there is no display.
    std::string headlessCommands;
};

} // namespace app
