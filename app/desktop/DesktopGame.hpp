#pragma once

#include "app/desktop/DesktopOptions.hpp"

namespace app {

// `setpiece` with no subcommand: the game in a window. Plays the scene until the window closes,
// or runs a number of frames and saves the last as a PNG, or measures the render loop. Returns
// an ExitCode.
int runDesktopCommand(const DesktopOptions& options);

} // namespace app
