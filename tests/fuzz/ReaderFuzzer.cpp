// libFuzzer target for the readers of outside JSON: the scenario reader, the reader of a trace
// to replay and the scene-data reader's document parser. A crash, a sanitizer report, or a refusal that is not one
// printable line stops the run.

#include "headless/scenario/Scenario.hpp"
#include "headless/scenario/TraceReplay.hpp"
#include "scenes/data/JsonFile.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void requireOneLine(const std::string& message) {
    constexpr std::size_t kLongest = 1200;
    const bool printable = std::none_of(message.begin(), message.end(),
                                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    if (message.empty() || message.size() > kLongest || !printable) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto scenario = headless::parseScenario(text, "fuzz.json");
    if (const auto* error = std::get_if<headless::ScenarioError>(&scenario)) requireOneLine(error->message);
    const auto replay = headless::TraceReplay::parse(text, "fuzz.jsonl");
    if (const auto* error = std::get_if<headless::ScenarioError>(&replay)) requireOneLine(error->message);
    const auto document = scenes::JsonFile::parse(text, "fuzz.json");
    if (const auto* error = std::get_if<scenes::JsonFileError>(&document)) requireOneLine(error->message);
    return 0;
}
