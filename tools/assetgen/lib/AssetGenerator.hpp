#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// One file the generator wrote.
struct GeneratedAsset {
    std::string path; // resource path as the game asks for it, e.g. "Sound/shoot"
    std::string file; // relative to the asset root, e.g. "Sound/shoot.wav"
    std::string kind; // "sound" or "texture"
};

// Writes the game's sounds and textures, and an index.json that lists them, under one folder.
// Everything is synthesised from fixed seeds, so two runs write identical bytes.
class AssetGenerator {
public:
    static constexpr const char* defaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    explicit AssetGenerator(std::filesystem::path fontFile = defaultFont);

    struct Result {
        std::vector<GeneratedAsset> written;
        std::string error; // empty on success; otherwise names the file that failed
        bool ok() const { return error.empty(); }
    };

    Result generate(const std::filesystem::path& outDir) const;

private:
    std::filesystem::path fontFile_;
};

} // namespace assetgen
