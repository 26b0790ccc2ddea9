#pragma once

namespace app {

// Exit codes of the program, for every command (`setpiece run` and `balance` use the first three).
enum ExitCode : int {
    kExitOk = 0,
    kExitFailed = 1,       // a file could not be read or written completely, or the window could not be made
    kExitRefused = 2,      // a scenario, a scene name or the command line was refused
    kExitNoDisplay = 3,    // nothing to open a window on: run headless instead
    kExitOpenGlTooOld = 4, // the graphics driver offers less than OpenGL 3.3
};

} // namespace app
