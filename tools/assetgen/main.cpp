// setpiece_assetgen OUTDIR: writes the game's generated sounds and textures, and index.json, under OUTDIR.
#include "tools/assetgen/lib/AssetGenerator.hpp"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    CLI::App app("Generates Setpiece's sounds and textures");
    std::string outDir;
    // Stays in effect unless --font overrides it.
    std::string font = assetgen::AssetGenerator::defaultFont;
    app.add_option("outdir", outDir, "Folder to write the assets into (the asset root)")->required();
    app.add_option("--font", font, "TrueType font for the shirt numbers");
    // The macro returns from main on a parse error, such as a missing outdir, and also after
    // --help, so generation starts only with valid arguments.
    CLI11_PARSE(app, argc, argv);

    const assetgen::AssetGenerator::Result result = assetgen::AssetGenerator(font).generate(outDir);
    if (!result.ok()) {
        // Errors go to stderr with a non-zero exit status, so a calling script can detect the
        // failure.
        std::fprintf(stderr, "setpiece_assetgen: %s\n", result.error.c_str());
        return 1;
    }
    std::printf("setpiece_assetgen: wrote %zu assets and index.json to %s\n", result.written.size(), outDir.c_str());
    return 0;
}
