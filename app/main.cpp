#include "app/BalanceCommand.hpp"
#include "app/RunCommand.hpp"
#include "app/desktop/DesktopGame.hpp"
#include "app/desktop/DesktopOptions.hpp"

#include <CLI/CLI.hpp>

#include <map>
#include <optional>
#include <sstream>

namespace {

// "540x960" -> {540, 960}; empty for anything else.
std::optional<glm::ivec2> parseSize(const std::string& text) {
    std::istringstream in(text);
    glm::ivec2 size;
    char x = 0;
    if (!(in >> size.x >> x >> size.y) || x != 'x' || !in.eof() || size.x < 16 || size.y < 16) return std::nullopt;
    return size;
}

// Every subcommand registered on the command line, for the "no display" message.
std::string headlessCommands(const CLI::App& cli) {
    std::string list;
    for (const CLI::App* command : cli.get_subcommands([](const CLI::App*) { return true; }))
        list += "  setpiece " + command->get_name() + " ...   " + command->get_description() + "\n";
    return list + "  (setpiece COMMAND --help lists a command's arguments)\n";
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Setpiece: free kicks and penalties. Without a command it opens the game's window."};
    cli.require_subcommand(0, 1);

    app::DesktopOptions desktop;
    std::string size = "540x960";
    cli.add_option("--scene", desktop.scene, "Scene to play (default: the first of the build order)");
    cli.add_option("--data-dir", desktop.dataDir, "Folder of the saved progress (store.sqlite)");
    auto* screenshot =
        cli.add_option("--screenshot", desktop.screenshot, "Run --frames frames, save the last as this PNG");
    auto* frames =
        cli.add_option("--frames", desktop.frames, "Frames to run before the screenshot")->check(CLI::PositiveNumber);
    screenshot->needs(frames);
    frames->needs(screenshot);
    cli.add_option("--script", desktop.script,
                   "Scenario (JSON) whose script drives the window; the window takes its screen size")
        ->check(CLI::ExistingFile);
    cli.add_option("--bench-frames", desktop.benchFrames,
                   "Draw this many frames, then print fps and frame-time percentiles")
        ->check(CLI::PositiveNumber);
    cli.add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT")->capture_default_str();
    const std::map<std::string, app::MultisampleMode> multisample{
        {"auto", app::MultisampleMode::Auto}, {"on", app::MultisampleMode::On}, {"off", app::MultisampleMode::Off}};
    cli.add_option("--msaa", desktop.multisample, "4x multisampling: auto (off under software rendering), on, off")
        ->transform(CLI::CheckedTransformer(multisample, CLI::ignore_case));

    std::string scenarioFile;
    std::string traceFile;
    auto* run = cli.add_subcommand("run", "Play a scenario headless and write its trace as JSON lines");
    run->add_option("scenario", scenarioFile, "Scenario file (JSON)")->required();
    run->add_option("--trace", traceFile, "Write the trace to this file instead of standard output");

    std::string balanceOut;
    auto* balance =
        cli.add_subcommand("balance", "Play the keeper's balance grid headless: goals, saves and misses per level");
    balance->add_option("--out", balanceOut, "Also write the table to FILE (JSON for .json, CSV otherwise)");

    CLI11_PARSE(cli, argc, argv);
    if (*run) return app::runScenarioCommand(scenarioFile, traceFile);
    if (*balance) return app::runBalanceCommand(balanceOut);

    const auto windowSize = parseSize(size);
    if (!windowSize) {
        std::cerr << "setpiece: --size wants WIDTHxHEIGHT in pixels (at least 16x16), not \"" << size << "\"\n";
        return 2;
    }
    desktop.windowSize = *windowSize;
    desktop.headlessCommands = headlessCommands(cli);
    return app::runDesktopCommand(desktop);
}
