#include "engine/core/Application.hpp"
#include "tests/support/TempDir.hpp"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace {

// PATH with a folder first for the length of a test.
class PathFirst {
public:
    explicit PathFirst(const std::filesystem::path& folder) : saved_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        setenv("PATH", (folder.string() + ":" + saved_).c_str(), 1);
    }
    ~PathFirst() { setenv("PATH", saved_.c_str(), 1); }

private:
    std::string saved_;
};

} // namespace

// The desktop's browser is started with the address as its one argument and no shell between: a
// stand-in xdg-open writes down what it was given, and what a shell would have run never runs.
TEST(OpenAddress, StartsTheBrowserWithTheAddressAsItsOnlyArgument) {
    testsupport::TempDir folder;
    const auto record = folder / "argv.txt";
    const auto ran = folder / "ran";
    {
        std::ofstream script(folder / "xdg-open");
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << record.string() << ".part'\nmv '" << record.string()
               << ".part' '" << record.string() << "'\n";
    }
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    const PathFirst path(folder.path());

    // No spaces in an address: a shell would still split at ${IFS}.
    const std::string address =
        "https://example.org/a?b=1&c=$(touch${IFS}" + ran.string() + ");`touch${IFS}" + ran.string() + "`";
    engine::Application application;
    ASSERT_TRUE(application.openUrl(address));
    for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(record);
    std::string count, argument;
    std::getline(in, count);
    std::getline(in, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, address);
    EXPECT_FALSE(std::filesystem::exists(ran));
}
