/*
 * Checks the renderer's shader sources without a GPU or a window. For each target and program it
 * writes the two stages to temporary files and hands them to glslangValidator, whose exit code
 * decides the result and whose output explains a failure. A separate test checks the version line
 * of each header.
 */
#include "app/desktop/ShaderSources.hpp"
#include "tests/support/TempDir.hpp"

#include <array>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {

using app::GlslTarget;
using app::ShaderSources;

struct Checked {
    int exitCode = -1;
    std::string output;
};

// glslangValidator compiles both stages and links them, as a driver would.
Checked validate(const std::filesystem::path& vertex, const std::filesystem::path& fragment) {
    const std::string command =
        std::string(SETPIECE_GLSLANG) + " -l '" + vertex.string() + "' '" + fragment.string() + "' 2>&1";
    Checked checked;
    FILE* pipe = popen(command.c_str(), "r");
    // The exit code is still -1 here, so a validator that could not be started fails the test.
    if (!pipe) return checked;
    std::array<char, 512> chunk{};
    // Lines longer than 511 characters arrive in pieces and are joined again by appending.
    while (std::fgets(chunk.data(), chunk.size(), pipe))
        checked.output += chunk.data();
    const int status = pclose(pipe);
    checked.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return checked;
}

// Every program the renderer builds compiles and links as desktop GLSL 3.30 core and as the
// GLSL ES 3.00 a phone's OpenGL ES 3.0 takes.
TEST(ShaderDialect, EveryProgramCompilesAndLinksForTheDesktopAndForOpenGlEs) {
    testsupport::TempDir folder;
    for (const GlslTarget target : {GlslTarget::Desktop, GlslTarget::Es}) {
        const char* dialect = target == GlslTarget::Desktop ? "desktop" : "es";
        for (const ShaderSources::Program* program : ShaderSources::all()) {
            const auto stem = folder.path() / (program->name + "-" + dialect);
            // The validator tells the stage from the suffix, .vert or .frag.
            const auto vertex = std::filesystem::path(stem.string() + ".vert");
            const auto fragment = std::filesystem::path(stem.string() + ".frag");
            // Each temporary stream closes at the end of its statement, so both files are complete
            // before validate() reads them.
            std::ofstream(vertex) << ShaderSources::vertexOf(*program, target);
            std::ofstream(fragment) << ShaderSources::fragmentOf(*program, target);
            const Checked checked = validate(vertex, fragment);
            EXPECT_EQ(checked.exitCode, 0) << program->name << " as " << dialect << ":\n" << checked.output;
        }
    }
}

TEST(ShaderDialect, TheHeadersNameTheirDialect) {
    // rfind from position 0 can match only at the very start, where GLSL wants its version line.
    EXPECT_EQ(ShaderSources::header(GlslTarget::Desktop).rfind("#version 330 core\n", 0), 0u);
    EXPECT_EQ(ShaderSources::header(GlslTarget::Es).rfind("#version 300 es\n", 0), 0u);
}

} // namespace
