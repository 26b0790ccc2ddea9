/*
 * Plays a scenario by passing each call on to its session: the constructor sets up the world and
 * store, start prepares the run, and step then advances it.
 */
#include "app/desktop/ScriptedGame.hpp"

#include "engine/ui/UiSystem.hpp"

namespace app {

ScriptedGame::ScriptedGame(headless::Scenario scenario, bool panelsOpen, const std::filesystem::path& dataDir)
    : session_(std::move(scenario)) {
    session_.world().service<engine::UiSystem>().panelsOpen = panelsOpen;
    if (!dataDir.empty()) session_.useDataFolder(dataDir);
}

std::variant<std::unique_ptr<ScriptedGame>, headless::ScenarioError>
ScriptedGame::fromFile(const std::filesystem::path& file, const std::filesystem::path& dataDir) {
    auto parsed = headless::loadScenario(file);
    // A refused file leaves here, before any session is made.
    if (auto* error = std::get_if<headless::ScenarioError>(&parsed)) return *error;
    return std::make_unique<ScriptedGame>(std::get<headless::Scenario>(std::move(parsed)), true, dataDir);
}

std::optional<std::string> ScriptedGame::start(glm::ivec2 screen) {
    if (auto error = session_.prepare()) return error;
    // The window may not have got the size asked for; the game draws on what it got.
    session_.world().screen().setSize(screen.x, screen.y);
    return std::nullopt;
}

// The real time passed is ignored, so a slow machine plays the same steps, only later.
bool ScriptedGame::step(float) {
    return session_.step();
}

} // namespace app
