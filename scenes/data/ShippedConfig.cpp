#include "scenes/data/ShippedConfig.hpp"

#include "scenes/data/JsonFile.hpp"

#include <map>
#include <string>
#include <utility>

namespace scenes {

namespace {

struct ShippedFile {
    const char* resourcePath;
    std::string_view text;
};

constexpr ShippedFile kShipped[] = {
#include "ShippedConfigTable.inc"
};

// Parsed once, by the reader that reads the files from the asset folder. A text that does not
// parse is left out; the shipped files themselves are read in every run of the tests.
std::map<std::string, nlohmann::json, std::less<>> parsed() {
    std::map<std::string, nlohmann::json, std::less<>> documents;
    for (const ShippedFile& file : kShipped) {
        auto document = JsonFile::parse(file.text, file.resourcePath);
        if (auto* root = std::get_if<nlohmann::json>(&document)) documents.emplace(file.resourcePath, std::move(*root));
    }
    return documents;
}

} // namespace

const nlohmann::json* ShippedConfig::find(std::string_view resourcePath) {
    static const auto documents = parsed();
    const auto found = documents.find(resourcePath);
    return found == documents.end() ? nullptr : &found->second;
}

} // namespace scenes
