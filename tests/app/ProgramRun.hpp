#pragma once

#include <string>
#include <vector>

// The real `setpiece` program, run as a child process on the test's display.
struct ProgramRun {
    int exitCode = -1;
    std::string output; // standard output and error together

    // `environment` is what env(1) takes before the command: "-u DISPLAY", "NAME=value".
    static ProgramRun of(const std::vector<std::string>& arguments, const std::string& environment = "");
    // The program in the background while `driver`, a shell script, runs beside it (it finds the
    // program's process id in $program, and its output joins the program's). The run ends when
    // the program does, or is ended with SIGTERM (which the program takes as a quit) once the
    // program has outlived the driver by `graceSeconds`.
    static ProgramRun alongside(const std::vector<std::string>& arguments, const std::string& driver, int graceSeconds);
};
