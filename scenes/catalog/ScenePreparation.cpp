/*
 * Makes the lists of steps that load a scene's sounds and images ahead of its build. Each step is
 * a closure that asks the sound manager or texture library for its assets and drops the result,
 * since only the caching matters. How the work is split into steps decides how much of it falls in
 * one frame.
 */
#include "scenes/catalog/ScenePreparation.hpp"

#include "engine/core/World.hpp"
#include "engine/render/TextureLibrary.hpp"
#include "game/shared/Country.hpp"
#include "game/shared/SoundName.hpp"
#include "game/sound/SoundManager.hpp"

#include <string>
#include <utility>

namespace scenes {

namespace {

// Shirt numbers are looked for up to here; those the assets have are decoded.
constexpr int kHighestShirtNumber = 99;
constexpr int kKitsAStep = 8;

engine::SceneManager::PreparationStep sound(game::SOUND_NAME name) {
    return [name](engine::World& world) { game::SoundManager::getSound(world, name); };
}

engine::SceneManager::PreparationStep images(std::vector<std::string> paths) {
    // The step runs after this function has returned, so it owns its list of paths.
    return [paths = std::move(paths)](engine::World& world) {
        auto& textures = world.service<engine::TextureLibrary>();
        for (const std::string& path : paths)
            textures.load(path);
    };
}

} // namespace

ScenePreparation::Steps ScenePreparation::playScene() {
    Steps steps;
    for (int i = 0; i < game::kSoundNameCount; ++i)
        if (static_cast<game::SOUND_NAME>(i) != game::SOUND_NAME::None)
            steps.push_back(sound(static_cast<game::SOUND_NAME>(i)));
    steps.push_back(images({"Ball/ball", "GoalIcon/center_normal", "GoalIcon/center_critical"}));
    // Every kit the wall can be dressed in.
    std::vector<std::string> kits;
    for (int c = 0; c < game::kCountryCount; ++c) {
        const auto country = static_cast<game::Country>(c);
        if (country == game::Country::None) continue;
        kits.push_back("Uniform/UniformFootball_" + std::string(game::countryName(country)));
        // The exchange hands over the full batch and leaves an empty one to fill: 20 kits would
        // give steps of 8, 8 and 4, the last pushed after the loop.
        if (kits.size() == kKitsAStep) steps.push_back(images(std::exchange(kits, {})));
    }
    if (!kits.empty()) steps.push_back(images(std::move(kits)));
    std::vector<std::string> numbers;
    for (int n = 0; n <= kHighestShirtNumber; ++n)
        numbers.push_back("Numbers/number" + std::to_string(n));
    // All 100 paths, 0 to 99, go into a single step.
    steps.push_back(images(std::move(numbers)));
    return steps;
}

ScenePreparation::Steps ScenePreparation::mainMenu() {
    return {sound(game::SOUND_NAME::BG_Menu1), sound(game::SOUND_NAME::Button)};
}

} // namespace scenes
