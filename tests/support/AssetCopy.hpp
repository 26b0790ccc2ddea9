#pragma once

#include "tests/support/TempDir.hpp"

#include <filesystem>
#include <string>

namespace testsupport {

// An asset folder like the build's, whose configuration files are copies that a test may change
// or break; everything else is linked.
class AssetCopy {
public:
    AssetCopy();

    const std::filesystem::path& root() const { return dir_.path(); }
    // A configuration file by name ("swipe": config/swipe.json).
    std::filesystem::path config(const std::string& name) const { return dir_ / ("config/" + name + ".json"); }

private:
    TempDir dir_;
};

} // namespace testsupport
