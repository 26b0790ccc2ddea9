#pragma once

#include <filesystem>

namespace assetgen {

class Clip;

// Writes clips as 16-bit mono PCM WAV files.
class WavWriter {
public:
    // False if the file cannot be written. Samples beyond [-1, 1] are clipped.
    static bool write(const std::filesystem::path& file, const Clip& clip);
};

} // namespace assetgen
