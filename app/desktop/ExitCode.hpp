#pragma once

namespace app {

// Exit codes of the desktop program (`setpiece run` uses the first three too).
enum ExitCode : int {
    kExitOk = 0,
    kExitFailed = 1,       // a file could not be read or written, or the window could not be made
    kExitRefused = 2,      // a scenario or scene name that was refused
    kExitNoDisplay = 3,    // nothing to open a window on: run headless instead
    kExitOpenGlTooOld = 4, // the graphics driver offers less than OpenGL 3.3
};

} // namespace app
