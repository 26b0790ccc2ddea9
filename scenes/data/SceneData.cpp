/*
 * Turns a resource path into a parsed JSON document and hands it to a callback. readSceneData
 * gives the document or an error text; useSceneData treats that text, a refusal by the callback
 * and an empty object alike as a problem. A problem sends the shipped copy, if there is one,
 * through the same callback, and then goes to the log and to the world's Tunables.
 */
#include "scenes/data/SceneData.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/World.hpp"
#include "scenes/data/JsonFile.hpp"
#include "scenes/data/ShippedConfig.hpp"
#include "scenes/data/Tunables.hpp"

#include <system_error>

namespace scenes {

std::variant<SceneData, std::string> readSceneData(engine::World& world, std::string_view resourcePath) {
    const std::string name = std::string(resourcePath) + ".json";
    const std::string notFound = "scene data " + name + " was not found under " + world.resources().root().string();
    // A path that fails this test reads as missing, before the disk is touched.
    if (!engine::Resources::isSafeRelativePath(resourcePath)) return notFound;
    std::filesystem::path file = world.resources().root() / std::filesystem::path(resourcePath);
    file += ".json";
    // Whatever stands there is read, so that a folder, a FIFO or a device is named as such.
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone still goes on to
    // JsonFile::read.
    if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found) return notFound;
    auto read = JsonFile::read(file);
    if (auto* error = std::get_if<JsonFileError>(&read)) return error->message;
    return SceneData{std::get<nlohmann::json>(std::move(read)), file};
}

std::optional<std::string> useSceneData(engine::World& world, std::string_view resourcePath, const SceneDataUse& use) {
    auto data = readSceneData(world, resourcePath);
    std::optional<std::string> problem;
    engine::LogLevel level = engine::LogLevel::Error;
    if (auto* unreadable = std::get_if<std::string>(&data)) {
        problem = *unreadable;
    } else {
        const auto& [root, file] = std::get<SceneData>(data);
        if (root.is_object() && root.empty()) {
            problem = file.string() + " sets nothing";
            level = engine::LogLevel::Warning;
        } else {
            problem = use(root, file.string());
        }
    }
    if (!problem) return std::nullopt;

    const std::string shippedName = std::string(resourcePath) + ".json";
    if (const nlohmann::json* shipped = ShippedConfig::find(resourcePath)) {
        // `use` may run a second time here, after refusing the first document, so a callback
        // should change nothing before it has accepted a document.
        if (auto refused = use(*shipped, "the shipped " + shippedName))
            *problem += "; the shipped copy does not fit either: " + *refused;
        else
            *problem += "; playing on the shipped " + shippedName;
    }
    engine::Log::write(level, *problem);
    auto& tunables = world.service<Tunables>();
    if (!tunables.configError) tunables.configError = problem;
    return problem;
}

} // namespace scenes
