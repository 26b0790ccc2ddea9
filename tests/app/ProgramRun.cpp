/*
 * Turns a list of arguments into a shell command, runs it with std::system and collects the exit
 * code and output. Both entry points send output to a log in a temporary folder, which finished()
 * reads back while the folder object is still alive.
 */
#include "ProgramRun.hpp"

#include "tests/support/TempDir.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {
// Single quotes stop the shell from interpreting the text. A quote inside closes the string, adds
// an escaped quote and reopens it: it's becomes 'it'\''s'.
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

// The environment stays unquoted so that the shell splits it into separate words for env; the
// binary and arguments are quoted to stay whole.
std::string programCommand(const std::vector<std::string>& arguments, const std::string& environment) {
    // env wants its -u options before any assignment.
    std::string command = "env " + environment + " " + kProgramEnvironment + " " + quoted(SETPIECE_BINARY);
    for (const std::string& argument : arguments)
        command += " " + quoted(argument);
    return command;
}

ProgramRun finished(int status, const std::filesystem::path& log) {
    ProgramRun run;
    // Without a normal exit there is no code to extract, so -1 stands in.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

} // namespace

ProgramRun ProgramRun::of(const std::vector<std::string>& arguments, const std::string& environment) {
    testsupport::TempDir folder;
    const auto log = folder.path() / "output.txt";
    const std::string command = programCommand(arguments, environment) + " > " + quoted(log.string()) + " 2>&1";
    return finished(std::system(command.c_str()), log);
}

ProgramRun ProgramRun::alongside(const std::vector<std::string>& arguments, const std::string& driver,
                                 int graceSeconds) {
    testsupport::TempDir folder;
    const auto log = folder.path() / "output.txt";
    const auto script = folder.path() / "driver.sh";
    std::ofstream(script) << driver;
    // Program and driver both append, so neither overwrites the other's output.
    const std::string to = " >> " + quoted(log.string()) + " 2>&1";
    // A grace of 3 seconds allows 30 polls of 0.1 s after the driver ends. The wait must stay
    // last: it makes the program's exit status the shell's own.
    const std::string command = programCommand(arguments, "") + to + " &\n" +
                                "program=$!\n"
                                "export program\n"
                                "sh " +
                                quoted(script.string()) + to + "\n" +
                                "i=0\n"
                                "while kill -0 $program 2>/dev/null && [ $i -lt " +
                                std::to_string(graceSeconds * 10) +
                                " ]; do sleep 0.1; i=$((i + 1)); done\n"
                                "kill -TERM $program 2>/dev/null\n"
                                "wait $program\n";
    return finished(std::system(command.c_str()), log);
}
