/*
 * Declares the command line with CLI11, checks it and starts one of three things: a headless
 * scenario run, a balance run or the game's window. Parsing writes straight into the option
 * structs and strings local to main(), which the checks after it then read. Those checks cover
 * what the declarations leave open, such as window options given before a command, or the size and
 * scale texts. A refusal prints one line on standard error and returns kExitRefused; otherwise the
 * chosen command's result is the exit code.
 */
#include "app/BalanceCommand.hpp"
#include "app/OutputPath.hpp"
#include "app/RunCommand.hpp"
#include "app/desktop/DesktopGame.hpp"
#include "app/desktop/DesktopOptions.hpp"
#include "app/desktop/ExitCode.hpp"
#include "headless/jobs/JobPool.hpp"
#include "scenes/data/MessageText.hpp"

#include <CLI/CLI.hpp>

#include <cctype>
#include <map>
#include <optional>
#include <sstream>
#include <variant>
#include <vector>

namespace {

// The refusal of --size in main() spells out this limit and the lower one of 16, so they have to
// change together.
constexpr int kMaxWindowSide = 16384;
constexpr int kMaxFramesPerSecond = 1000;
// The help text of --render-scale repeats this number.
constexpr float kMinRenderScale = 0.25f;
// A day of frames at 60 Hz: more than any screenshot or benchmark asks for.
constexpr int kMaxFrames = 60 * 60 * 60 * 24;

// "540x960" -> {540, 960}; empty for anything else, or for a side no window can have.
std::optional<glm::ivec2> parseSize(const std::string& text) {
    std::istringstream in(text);
    glm::ivec2 size;
    char x = 0;
    // The sides are compared only after all three reads have succeeded. Reading the last number
    // must reach the end of the text, so "540x960px" is refused, as are "540x" and "540*960".
    if (!(in >> size.x >> x >> size.y) || x != 'x' || !in.eof() || size.x < 16 || size.y < 16 ||
        size.x > kMaxWindowSide || size.y > kMaxWindowSide)
        return std::nullopt;
    return size;
}

// "auto" -> the automatic choice, "0.75" -> 0.75; empty for anything else.
std::optional<float> parseRenderScale(const std::string& text) {
    if (text == "auto") return app::DesktopOptions::kAutoScale;
    std::istringstream in(text);
    float scale = 0.0f;
    // The range is written as a negated "inside" test, so a value that is not a number would fail
    // it too. "0.75" and "1" pass; "0.2" is too small and "0.75x" has something left over.
    if (!(in >> scale) || !in.eof() || !(scale >= kMinRenderScale && scale <= 1.0f)) return std::nullopt;
    return scale;
}

// For an option that takes one of a few words (any case): the word's value, or a refusal that
// lists the words.
template <class Value>
CLI::Validator choiceOf(const std::map<std::string, Value>& choices) {
    // A map is sorted by key, so the words are listed alphabetically: "auto, off, on".
    std::string words;
    for (const auto& [word, value] : choices)
        words += (words.empty() ? "" : ", ") + word;
    // The lambda keeps its own copies because CLI11 calls it during the parse, long after this
    // function has returned.
    CLI::Validator check(
        [words, choices](std::string& text) -> std::string {
            // Only a copy is lowered, so a refusal can quote the word as it was typed. The keys of
            // the map have to be lower case to be found.
            std::string lower = text;
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const auto found = choices.find(lower);
            // For CLI11, a text returned from a validator is the error message and an empty one
            // means accepted.
            if (found == choices.end()) return "wants one of " + words + ", not " + scenes::MessageText::quoted(text);
            // Replaces the word with its value as a number, which CLI11 then converts to the
            // option's type: "ON" becomes "1", and that becomes true.
            text = std::to_string(static_cast<int>(found->second));
            return {};
        },
        words);
    return check;
}

// Every subcommand registered on the command line, for the "no display" message.
std::string headlessCommands(const CLI::App& cli) {
    // The filter accepts every subcommand. Without a filter CLI11 would return only those that
    // were given on the command line.
    std::string list;
    for (const CLI::App* command : cli.get_subcommands([](const CLI::App*) { return true; }))
        list += "  setpiece " + command->get_name() + " ...   " + command->get_description() + "\n";
    return list + "  (setpiece COMMAND --help lists a command's arguments)\n";
}

// Every refusal of the command line: one line, exit code 2.
int refuse(const std::string& problem) {
    // Standard error keeps refusals out of standard output, where a trace goes by default.
    std::cerr << "setpiece: " << scenes::MessageText::oneLine(problem) << " (see setpiece --help)\n";
    return app::kExitRefused;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Setpiece: free kicks and penalties. Without a command it opens the game's window."};
    // No command or one; none leads to the window at the end of main().
    cli.require_subcommand(0, 1);

    app::DesktopOptions desktop;
    // This and the render scale are taken as text and converted only after the parse, by
    // parseSize() and parseRenderScale().
    std::string size = "540x960";
    std::string renderScale = "auto";
    auto* scene = cli.add_option("--scene", desktop.scene, "Scene to play (default: the first of the build order)");
    // An empty name would quietly mean another thing: the usual folder, a store in memory, standard
    // output, no output at all.
    const CLI::Validator aFolder(
        [](const std::string& text) { return text.empty() ? std::string("wants a folder, not an empty name") : ""; },
        "FOLDER");
    const CLI::Validator aFile(
        [](const std::string& text) { return text.empty() ? std::string("wants a file, not an empty name") : ""; },
        "FILE");
    auto* dataDir = cli.add_option("--data-dir", desktop.dataDir,
                                   "Folder of the saved progress (store.sqlite); before run, the run's store")
                        ->check(aFolder);
    auto* screenshot =
        cli.add_option("--screenshot", desktop.screenshot, "Run --frames frames, save the last as this PNG")
            ->check(aFile);
    auto* frames = cli.add_option("--frames", desktop.frames, "Frames to run before the screenshot")
                       ->check(CLI::Range(1, kMaxFrames));
    // Each needs the other, so either one alone is refused.
    screenshot->needs(frames);
    frames->needs(screenshot);
    // Not checked here: the scenario reader tells a missing file (exit 1) from a refused one (2).
    auto* script = cli.add_option("--script", desktop.script,
                                  "Scenario (JSON) whose script drives the window; the window takes its screen size");
    // An exclusion in CLI11 works in both directions, so it is enough to state it on one option of
    // the pair.
    auto* watch = cli.add_option("--watch", desktop.watch,
                                 "Play the turn of a share code (from \"Share\" after a kick) in the window")
                      ->excludes(script)
                      ->excludes(scene);
    auto* benchFrames = cli.add_option("--bench-frames", desktop.benchFrames,
                                       "Draw this many frames, then print fps and frame-time percentiles")
                            ->check(CLI::Range(1, kMaxFrames));
    auto* sizeOption = cli.add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT")->capture_default_str();
    // Passed through transform() below rather than check(), because the validator rewrites the
    // word into a number.
    const std::map<std::string, app::MultisampleMode> multisample{
        {"auto", app::MultisampleMode::Auto}, {"on", app::MultisampleMode::On}, {"off", app::MultisampleMode::Off}};
    auto* msaa =
        cli.add_option("--msaa", desktop.multisample, "4x multisampling: auto (off under software rendering), on, off")
            ->transform(choiceOf(multisample));

    auto* fps = cli.add_option("--fps", desktop.fps,
                               "Frames per second at most (default: the display's rate, 60 if unknown; 0: uncapped, as "
                               "--bench-frames and --screenshot runs are unless given)")
                    ->check(CLI::Range(0, kMaxFramesPerSecond));
    auto* renderScaleOption =
        cli.add_option("--render-scale", renderScale,
                       "Share of the window's size the 3D view is drawn at, then stretched smoothly under the UI: "
                       "auto (1 on a graphics card, less under software rendering; --bench-frames names it) or a "
                       "number from 0.25 to 1")
            ->capture_default_str();
    const std::map<std::string, bool> onOff{{"on", true}, {"off", false}};
    auto* stillLayer =
        cli.add_option("--still-layer", desktop.stillLayer,
                       "Draw what stands still once while the view stays put and copy it into each frame: on, off")
            ->transform(choiceOf(onOff));
    auto* tune =
        cli.add_flag("--tune", desktop.tune, "Open the tuning panels at start (otherwise folded behind \"Tune\")");
    // The options only the window has: given before a command, they are refused, not ignored.
    const std::vector<const CLI::Option*> windowOptions{scene, screenshot,        frames,     script,
                                                        watch, benchFrames,       sizeOption, msaa,
                                                        fps,   renderScaleOption, stillLayer, tune};

    app::RunOptions runOptions;
    auto* run = cli.add_subcommand("run", "Play a scenario headless and write its trace as JSON lines");
    auto* scenarioOption = run->add_option("scenario", runOptions.scenarioFile, "Scenario file (JSON)");
    auto* replay = run->add_option("--replay", runOptions.replayFile,
                                   "Play again the run of a trace written with --record-commands: the same trace, "
                                   "checked byte for byte")
                       ->check(aFile)
                       ->excludes(scenarioOption);
    // The scenario, --replay and --watch exclude one another, so at most one source is given. That
    // there is at least one is checked after the parse.
    auto* watchRun = run->add_option("--watch", runOptions.watchCode,
                                     "Play the turn of a share code (from \"Share\" after a kick) and write its trace")
                         ->excludes(scenarioOption)
                         ->excludes(replay);
    // Allowed only with a scenario: both other sources exclude it, as they do --record-commands.
    run->add_flag("--share", runOptions.share,
                  "After the run, print the share code of each kick judged on standard error")
        ->excludes(replay)
        ->excludes(watchRun);
    run->add_option("--trace", runOptions.traceFile, "Write the trace to this file instead of standard output")
        ->check(aFile);
    run->add_flag("--record-commands", runOptions.recordCommands,
                  "Start the trace with the scenario's settings and add a line for each command applied, so that "
                  "--replay can play it again")
        ->excludes(replay)
        ->excludes(watchRun);
    // Kept apart from the folder given before the command, so that the two can be told apart and a
    // double entry refused.
    std::string runDataDir;
    auto* runDataDirOption = run->add_option("--data-dir", runDataDir,
                                             "Keep the run's store in this folder (store.sqlite) instead of memory")
                                 ->check(aFolder);

    app::BalanceOptions balanceOptions;
    auto* balance =
        cli.add_subcommand("balance", "Play the keeper's balance grid headless: goals, saves and misses per level");
    auto* balanceOut = balance
                           ->add_option("--out", balanceOptions.outFile,
                                        "Also write the table to FILE (JSON for .json, CSV otherwise)")
                           ->check(aFile);
    auto* strikerBalance =
        balance->add_flag("--striker", balanceOptions.striker,
                          "The computer striker's balance instead: its kicks by keeper level, curve level, difficulty "
                          "and wall");
    // Each of the three mode flags excludes those declared before it, so at most one can be set;
    // with none, the keeper's grid is played.
    auto* campaignBalance =
        balance
            ->add_flag("--campaign", balanceOptions.campaign,
                       "The campaign's balance instead: the win rate per level of a seeded scripted kicker")
            ->excludes(strikerBalance);
    auto* humanKeeperBalance =
        balance
            ->add_flag("--human-keeper", balanceOptions.humanKeeper,
                       "The computer's kicks against the player in goal instead: saves per difficulty of a scripted "
                       "human who dives 0.3 s after the kick and of a keeper who does nothing")
            ->excludes(strikerBalance)
            ->excludes(campaignBalance);
    // Draws a fixed pair of balances, so it goes with none of the mode flags, nor with --out.
    balance
        ->add_option("--plot", balanceOptions.plotFile,
                     "Play the keeper's and the campaign's balance and draw their charts into FILE as SVG")
        ->check(aFile)
        ->excludes(balanceOut)
        ->excludes(strikerBalance)
        ->excludes(campaignBalance)
        ->excludes(humanKeeperBalance);
    // Held as text for JobPool::parse(), which words its own refusal.
    std::string balanceJobs;
    auto* balanceJobsOption =
        balance->add_option("--jobs", balanceJobs,
                            "Play on N threads at once (default: the cores this process may run on, " +
                                std::to_string(headless::JobPool::coresAvailable()) + " here); the output is the same");

    try {
        // Until here the variables hold their defaults; the parse overwrites only those whose
        // options were given.
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --help-all are requests, not errors; CLI11 prints them.
        if (e.get_exit_code() == 0) return cli.exit(e);
        // Every other problem with the command line is a refusal, in one line.
        return refuse(e.what());
    }
    // A subcommand converts to true when it was given on the command line.
    if (*run || *balance) {
        const std::string command = "setpiece " + std::string(*run ? "run" : "balance");
        // count() tells an option that was given from one that merely has a default, such as
        // --size with its 540x960.
        for (const CLI::Option* option : windowOptions)
            if (option->count() > 0)
                return refuse(option->get_name() + " is an option of the window, which " + command +
                              " does not open: give it without a command");
        // --data-dir is missing from the window's options on purpose of this step: it may stand
        // before run, but not before balance.
        if (dataDir->count() > 0) {
            // The data folder before `run` is the run's, as it is the window's.
            if (*balance) return refuse("--data-dir: setpiece balance keeps no store (its store is in memory)");
            if (runDataDirOption->count() > 0)
                return refuse("--data-dir is given both before and after run: give it once");
            // Reached only for run without a folder of its own, so nothing given is overwritten.
            runDataDir = desktop.dataDir.string();
        }
    }
    if (*run) {
        // An empty --replay is already refused by its check, but --watch has none. Its count is
        // therefore used here, so that an empty code passes this test and gets its own message in
        // the next one.
        if (runOptions.scenarioFile.empty() && runOptions.replayFile.empty() && watchRun->count() == 0)
            return refuse("run: a scenario is required (or --replay TRACE, or --watch CODE)");
        if (watchRun->count() > 0 && runOptions.watchCode.empty())
            return refuse("run --watch: wants a share code, not an empty one");
        // Empty when no folder was given before or after run; the store then stays in memory.
        runOptions.dataDir = runDataDir;
        return app::runScenarioCommand(runOptions);
    }
    if (*balance) {
        if (balanceJobsOption->count() > 0) {
            // Yields either the number of threads or the text of a refusal. Without --jobs this is
            // skipped and the default in balanceOptions stands.
            const auto jobs = headless::JobPool::parse("--jobs", balanceJobs);
            if (const auto* refused = std::get_if<std::string>(&jobs)) return refuse(*refused);
            balanceOptions.jobs = std::get<int>(jobs);
        }
        return app::runBalanceCommand(balanceOptions);
    }

    // Only the window needs the size and scale, and both commands have returned by now.
    const auto windowSize = parseSize(size);
    if (!windowSize) {
        std::cerr << "setpiece: --size wants WIDTHxHEIGHT in pixels, from 16x16 to 16384x16384, not "
                  << scenes::MessageText::quoted(size) << '\n';
        return app::kExitRefused;
    }
    desktop.windowSize = *windowSize;
    const auto scale = parseRenderScale(renderScale);
    // Tests whether there is a value at all, not whether it is zero; "auto" counts as a value.
    if (!scale) {
        std::cerr << "setpiece: --render-scale wants auto or a number from " << kMinRenderScale << " to 1, not "
                  << scenes::MessageText::quoted(renderScale) << '\n';
        return app::kExitRefused;
    }
    desktop.renderScale = *scale;
    if (!desktop.screenshot.empty()) {
        // The scenario is listed as an input only if one was given. The screenshot's path is
        // compared with it and the data folder before the game starts, so a clash is refused
        // before any frame runs.
        std::vector<app::OutputPath::Input> inputs;
        if (!desktop.script.empty()) inputs.push_back({desktop.script, "the scenario"});
        if (auto clash = app::OutputPath::refusal("--screenshot", desktop.screenshot, inputs, desktop.dataDir))
            return refuse(*clash);
    }
    // Collected here because all subcommands have to be registered first.
    desktop.headlessCommands = headlessCommands(cli);
    return app::runDesktopCommand(desktop);
}
