#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// An output file a command is asked to write (a trace, a table, a plot, a screenshot), checked
// before it is opened, since opening it empties it: it must not be a file the command reads.
class OutputPath {
public:
    struct Input {
        std::filesystem::path path;
        std::string what; // "the scenario"
    };

    // A refusal naming the clash, such as `--trace names the scenario "s.json"`, or empty when the
    // output is none of the inputs, none of the store's files in `dataDir` (when one is given) and
    // not in the game's asset folder. Other spellings and links of one file count as that file.
    static std::optional<std::string> refusal(const std::string& option, const std::filesystem::path& output,
                                              const std::vector<Input>& inputs, const std::filesystem::path& dataDir);
};

} // namespace app
