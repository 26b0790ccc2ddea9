#pragma once

#include <string>
#include <vector>

// The real `setpiece` program, run as a child process on the test's display.
struct ProgramRun {
    int exitCode = -1;
    std::string output; // standard output and error together

    // `environment` is what env(1) takes before the command: "-u DISPLAY", "NAME=value".
    static ProgramRun of(const std::vector<std::string>& arguments, const std::string& environment = "");
};
