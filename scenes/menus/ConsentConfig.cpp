/*
 * Reads one JSON document and splits it between two receivers: the identifier goes to the script,
 * the remaining fields to the Tunables service. Both parts are checked before either is set, so a
 * bad field also keeps a good identifier out. Read and check failures meet in one string, logged
 * once at the end.
 */
#include "scenes/menus/ConsentConfig.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "game/screens/ConsentScript.hpp"
#include "scenes/data/SceneData.hpp"
#include "scenes/data/Tunables.hpp"
#include "scenes/data/ValueSpec.hpp"

#include <algorithm>

namespace scenes {

namespace {

constexpr const char* kIdKey = "testDeviceHashedId";
constexpr std::size_t kIdDigits = 32;

bool isHashedId(const nlohmann::json& value) {
    if (!value.is_string()) return false;
    const auto& text = value.get_ref<const std::string&>();
    // Lower-case digits fail too: 32 characters with a single 'b' among them are refused.
    return text.size() == kIdDigits && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
           });
}

std::optional<std::string> check(const nlohmann::json& root, const Tunables& tunables) {
    if (!root.is_object()) return "expected an object with \"" + std::string(kIdKey) + "\", got " + jsonText(root);
    const auto id = root.find(kIdKey);
    if (id == root.end() || !isHashedId(*id))
        return std::string(kIdKey) + ": expected 32 upper-case hexadecimal digits, got " +
               (id == root.end() ? "nothing" : jsonText(*id));
    // Tunables gets only the other fields, so the identifier is erased from a copy; root itself is
    // const.
    nlohmann::json fields = root;
    fields.erase(kIdKey);
    return tunables.check(fields);
}

} // namespace

std::optional<std::string> applyConsentConfig(engine::World& world, std::string_view resourcePath,
                                              game::ConsentScript& script) {
    auto data = readSceneData(world, resourcePath);
    std::optional<std::string> error;
    if (auto* problem = std::get_if<std::string>(&data)) {
        error = *problem;
    } else {
        const auto& [root, file] = std::get<SceneData>(data);
        auto& tunables = world.service<Tunables>();
        if (auto invalid = check(root, tunables)) {
            error = file.string() + ": " + *invalid;
        } else {
            nlohmann::json fields = root;
            fields.erase(kIdKey);
            tunables.setAll(fields);
            // The check has shown that the key exists and holds a string; on a const object,
            // operator[] with a missing key would be undefined.
            script.testDeviceHashedId = root[kIdKey].get<std::string>();
        }
    }
    if (error) engine::Log::error(*error);
    return error;
}

} // namespace scenes
