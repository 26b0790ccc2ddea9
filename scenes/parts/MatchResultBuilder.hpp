#pragma once

#include <string_view>

namespace engine {
class Button;
class SceneObject;
class TextLabel;
class World;
} // namespace engine

namespace scenes {

// A match's result panel, hidden until the match shows it.
struct MatchResultPanel {
    engine::SceneObject* panel;
    engine::TextLabel* result; // who won
    engine::TextLabel* score;  // both sides' goals, "3 : 2"
    engine::Button* playAgain;
    engine::Button* menu;
};

// The result panel of a match ("ResultPanel", centred on its backdrop "ResultBackdrop"): who won
// ("ResultText"), the two sides by name ("ResultSideLeft", "ResultSideRight") either side of their
// goals ("ResultScore"), and its buttons: "Play again" ("PlayAgainButton"), which the caller
// binds to the match's restart, and "Menu" ("ResultMenuButton"), which loads the main menu.
// Build it after the match's other widgets: it is drawn over them.
MatchResultPanel buildMatchResult(engine::World& world, std::string_view leftSide, std::string_view rightSide);

} // namespace scenes
