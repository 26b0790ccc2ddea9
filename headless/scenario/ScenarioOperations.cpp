/*
 * Resolves a scripted call by name in the world's descriptions, matches its arguments against the
 * operation's signatures, and runs it. An empty optional means success throughout; a string is the
 * error. Checking has no need to run anything, so a whole script can be checked first, and running
 * repeats the check.
 */
#include "headless/scenario/ScenarioOperations.hpp"

#include "engine/core/World.hpp"
#include "scenes/data/Descriptions.hpp"
#include "scenes/data/JsonPath.hpp"

#include <nlohmann/json.hpp>

namespace headless {

namespace {

// "no arguments", "1 argument", "0 or 2 arguments".
std::string counts(const scenes::ClassDescription::Operation& op) {
    std::string text;
    for (std::size_t i = 0; i < op.signatures.size(); ++i) {
        // Lengths 0, 1 and 2 give "0, 1 or 2".
        if (i > 0) text += i + 1 == op.signatures.size() ? " or " : ", ";
        text += std::to_string(op.signatures[i].size());
    }
    // Compares the whole text, so only a single empty signature matches; "0 or 2" stays plural.
    if (text == "0") return "no arguments";
    return text + (text == "1" ? " argument" : " arguments");
}

} // namespace

ScenarioOperations::ScenarioOperations(engine::World& world)
    : world_(world), descriptions_(world.service<scenes::Descriptions>()) {}

std::optional<std::string> ScenarioOperations::check(const command::Call& call, const std::string& path) const {
    const scenes::ClassDescription::Operation* op = descriptions_.operation(call.name);
    if (!op) return scenes::memberPath(path, "call") + ": unknown call " + scenes::jsonText(nlohmann::json(call.name));

    const std::string argsPath = scenes::memberPath(path, "args");
    // Must precede the size and index uses below: a JSON scalar reports size 1 and cannot be
    // indexed.
    if (!call.args.is_array()) return argsPath + ": expected a list of arguments, got " + scenes::jsonText(call.args);
    const nlohmann::json& args = call.args;
    // The first signature of the right length that the arguments fit; else what the first misfit was.
    std::optional<std::string> misfit;
    for (const scenes::ClassDescription::Signature& signature : op->signatures) {
        if (signature.size() != args.size()) continue;
        std::optional<std::string> wrong;
        for (std::size_t i = 0; i < args.size() && !wrong; ++i)
            if (auto bad = signature[i].check(args[i])) wrong = scenes::elementPath(argsPath, i) + ": " + *bad;
        // One fitting signature is enough, even after an earlier misfit.
        if (!wrong) return std::nullopt;
        if (!misfit) misfit = wrong;
    }
    // Without a misfit, no signature had this length, so the count is at fault.
    if (misfit) return misfit;
    return argsPath + ": " + op->name + " takes " + counts(*op) + ", got " + std::to_string(args.size());
}

std::optional<std::string> ScenarioOperations::call(const command::Call& call) const {
    if (auto error = check(call, "")) return error;
    // The lookup cannot be null here, since check refuses unknown names.
    return descriptions_.operation(call.name)->run(world_, scenes::OperationArguments(call.args));
}

} // namespace headless
