#include "headless/scenario/ScenarioOperations.hpp"

#include "engine/core/World.hpp"
#include "scenes/data/Descriptions.hpp"
#include "scenes/data/JsonPath.hpp"

#include <nlohmann/json.hpp>

namespace scenes {

namespace {

const nlohmann::json& argumentsOf(const nlohmann::json& entry) {
    static const nlohmann::json none = nlohmann::json::array();
    const auto args = entry.find("args");
    return args != entry.end() && args->is_array() ? *args : none;
}

// "no arguments", "1 argument", "0 or 2 arguments".
std::string counts(const ClassDescription::Operation& op) {
    std::string text;
    for (std::size_t i = 0; i < op.signatures.size(); ++i) {
        if (i > 0) text += i + 1 == op.signatures.size() ? " or " : ", ";
        text += std::to_string(op.signatures[i].size());
    }
    if (text == "0") return "no arguments";
    return text + (text == "1" ? " argument" : " arguments");
}

} // namespace

ScenarioOperations::ScenarioOperations(engine::World& world)
    : world_(world), descriptions_(world.service<Descriptions>()) {}

std::optional<std::string> ScenarioOperations::check(const nlohmann::json& entry, const std::string& path) const {
    const auto name = entry.find("call");
    if (name == entry.end() || !name->is_string())
        return memberPath(path, "call") + ": expected \"Class.operation\", got " +
               (name == entry.end() ? "nothing" : jsonText(*name));
    const ClassDescription::Operation* op = descriptions_.operation(name->get<std::string>());
    if (!op) return memberPath(path, "call") + ": unknown call " + jsonText(*name);

    const std::string argsPath = memberPath(path, "args");
    if (entry.contains("args") && !entry.at("args").is_array())
        return argsPath + ": expected a list of arguments, got " + jsonText(entry.at("args"));
    const nlohmann::json& args = argumentsOf(entry);
    // The first signature of the right length that the arguments fit; else what the first misfit was.
    std::optional<std::string> misfit;
    for (const ClassDescription::Signature& signature : op->signatures) {
        if (signature.size() != args.size()) continue;
        std::optional<std::string> wrong;
        for (std::size_t i = 0; i < args.size() && !wrong; ++i)
            if (auto bad = signature[i].check(args[i])) wrong = elementPath(argsPath, i) + ": " + *bad;
        if (!wrong) return std::nullopt;
        if (!misfit) misfit = wrong;
    }
    if (misfit) return misfit;
    return argsPath + ": " + op->name + " takes " + counts(*op) + ", got " + std::to_string(args.size());
}

std::optional<std::string> ScenarioOperations::call(const nlohmann::json& entry) const {
    if (auto error = check(entry, "")) return error;
    const nlohmann::json& args = argumentsOf(entry);
    return descriptions_.operation(entry.at("call").get<std::string>())->run(world_, OperationArguments(args));
}

} // namespace scenes
