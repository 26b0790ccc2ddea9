#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>

namespace scenes {

struct JsonFileError {
    std::string message;
    bool unreadable = false; // the file itself could not be read (missing, not a regular file)
};

// Reads the JSON files that come from outside: scenarios and scene data. Only regular files of at
// most kMaxBytes are read, so a FIFO, a device or a directory is refused at once; values nest at
// most kMaxDepth deep, so nothing recursive that later walks the document can overflow the stack;
// every number fits a double and every decimal a float; no object holds a key twice. An error is
// one line naming the file and the line and column or the JSON path of the fault.
class JsonFile {
public:
    static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;
    static constexpr int kMaxDepth = 64;

    static std::variant<nlohmann::json, JsonFileError> read(const std::filesystem::path& file);
    static std::variant<nlohmann::json, JsonFileError> parse(std::string_view text, const std::string& fileName);

    // The path of a member or an element for messages: `script[2].at`, `store["my key"]`; a long
    // one is cut, and stays cut as it goes deeper.
    static std::string path(const std::string& parent, std::string_view key);
    static std::string path(const std::string& parent, std::size_t index);

private:
    static std::string appended(const std::string& parent, const std::string& step);
};

} // namespace scenes
