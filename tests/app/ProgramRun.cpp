#include "ProgramRun.hpp"

#include "tests/support/TempDir.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}
// What every run of the program gets in its environment (set by the sanitizer build).
#ifdef SETPIECE_PROGRAM_ENVIRONMENT
constexpr const char* kProgramEnvironment = SETPIECE_PROGRAM_ENVIRONMENT;
#else
constexpr const char* kProgramEnvironment = "";
#endif
} // namespace

ProgramRun ProgramRun::of(const std::vector<std::string>& arguments, const std::string& environment) {
    testsupport::TempDir folder;
    const auto log = folder.path() / "output.txt";
    // env wants its -u options before any assignment.
    std::string command = "env " + environment + " " + kProgramEnvironment + " " + quoted(SETPIECE_BINARY);
    for (const std::string& argument : arguments)
        command += " " + quoted(argument);
    command += " > " + quoted(log.string()) + " 2>&1";
    const int status = std::system(command.c_str());
    ProgramRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}
