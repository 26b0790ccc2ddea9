/*
 * Turns the scene name asked for into one that exists, by registering the whole catalogue in a
 * throwaway world and looking the name up there.
 */
#include "app/desktop/SceneChoice.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"
#include "scenes/catalog/SceneCatalog.hpp"

#include <algorithm>

namespace app {

std::optional<std::string> SceneChoice::resolve(const std::string& requested, std::string& error) {
    engine::World catalogue;
    auto& scenes = catalogue.service<engine::SceneManager>();
    scenes::SceneCatalog::registerAll(scenes);
    const auto& known = scenes.registered();
    if (requested.empty()) {
        if (known.empty()) {
            error = "no scene is registered";
            return std::nullopt;
        }
        // The smallest build index wins, wherever that scene stands in the list; the list is not
        // empty here, so the iterator can be dereferenced.
        return std::min_element(known.begin(), known.end(),
                                [](const auto& a, const auto& b) { return a.index < b.index; })
            ->name;
    }
    if (scenes.indexOf(requested)) return requested;
    error = "unknown scene \"" + requested + "\"; the scenes are:";
    for (const auto& info : known)
        error += " " + info.name;
    return std::nullopt;
}

} // namespace app
