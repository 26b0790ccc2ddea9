#include "app/RunCommand.hpp"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App cli{"Setpiece: free kicks and penalties"};
    cli.require_subcommand(0, 1);

    std::string scenarioFile;
    std::string traceFile;
    auto* run = cli.add_subcommand("run", "Play a scenario headless and write its trace as JSON lines");
    run->add_option("scenario", scenarioFile, "Scenario file (JSON)")->required();
    run->add_option("--trace", traceFile, "Write the trace to this file instead of standard output");

    CLI11_PARSE(cli, argc, argv);
    if (*run) return app::runScenarioCommand(scenarioFile, traceFile);
    std::cout << "Headless commands:\n  setpiece run SCENARIO.json [--trace FILE]\n";
    return 0;
}
