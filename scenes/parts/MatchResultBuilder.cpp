/*
 * Lays out the panel that announces a match's outcome and hands its changing parts back to the
 * caller. Each piece goes through addPart, which turns an offset from the panel's top middle into
 * two pins on the canvas centre, one of them for landscape; addText sets the font on top of that.
 * buildMatchResult creates the backdrop before the texts and buttons, wires the menu button itself
 * and leaves the panel inactive with result and score still empty.
 */
#include "scenes/parts/MatchResultBuilder.hpp"

#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/FillImage.hpp"
#include "game/flow/LoadScene.hpp"
#include "scenes/data/SceneOrder.hpp"
#include "scenes/parts/PanelWidgets.hpp"

#include <string>
#include <utility>

namespace scenes {

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kSize{460.0f, 350.0f};
// Below the middle of the screen, over the scoreboard, leaving the settled view's goal in sight
// above it; on a landscape screen, where the goal stands higher and the match's controls fill the
// bottom corners, higher.
constexpr glm::vec2 kAt{0.0f, -110.0f};
constexpr glm::vec2 kLandscapeAt{0.0f, -50.0f};
constexpr glm::vec4 kBackdrop{0.05f, 0.12f, 0.08f, 0.9f};
constexpr glm::vec4 kWinner{1.0f, 0.84f, 0.2f, 1.0f};

// A widget of the panel at `at` from the panel's top middle.
template <class Widget, class... A>
Widget& addPart(engine::World& world, engine::SceneObject& panel, const char* name, glm::vec2 at, glm::vec2 size,
                A&&... args) {
    // Half the height lifts the origin from the panel's centre to its top edge. The result text at
    // -55 lands at -110 + 175 - 55 = 10 above the canvas centre, or at -50 + 175 - 55 = 70 in
    // landscape.
    const glm::vec2 top{0.0f, kSize.y / 2};
    auto& widget = addWidget<Widget>(world, panel, name, kCentre, kAt + top + at, size, std::forward<A>(args)...);
    return inLandscape(widget, kCentre, kLandscapeAt + top + at);
}

engine::TextLabel& addText(engine::World& world, engine::SceneObject& panel, const char* name, glm::vec2 at,
                           glm::vec2 size, std::string_view text, engine::TextAlignment alignment, int fontSize) {
    auto& label = addPart<engine::TextLabel>(world, panel, name, at, size, std::string(text));
    label.fontSize = fontSize;
    label.color = {1.0f, 1.0f, 1.0f, 1.0f};
    label.alignment = alignment;
    return label;
}

} // namespace

MatchResultPanel buildMatchResult(engine::World& world, std::string_view leftSide, std::string_view rightSide) {
    auto& panel = world.createObject("ResultPanel");
    panel.setTag("Panel");
    auto& backdrop = addPart<engine::FillImage>(world, panel, "ResultBackdrop", {0, -kSize.y / 2}, kSize);
    backdrop.color = kBackdrop;
    backdrop.roundEnds = false;

    using engine::TextAlignment;
    auto& result =
        addText(world, panel, "ResultText", {0, -55}, {kSize.x - 20, 64}, "", TextAlignment::MiddleCenter, 48);
    result.color = kWinner;
    // Both names are aligned toward the score: this one spans x from -220 to -80 and the score
    // from -75 to 75, leaving 5 units between them.
    addText(world, panel, "ResultSideLeft", {-150, -125}, {140, 48}, leftSide, TextAlignment::MiddleRight, 26);
    auto& score = addText(world, panel, "ResultScore", {0, -125}, {150, 56}, "", TextAlignment::MiddleCenter, 44);
    addText(world, panel, "ResultSideRight", {150, -125}, {140, 48}, rightSide, TextAlignment::MiddleLeft, 26);

    auto& playAgain = addPart<engine::Button>(world, panel, "PlayAgainButton", {0, -205}, {220, 56}, "Play again");
    auto& menu = addPart<engine::Button>(world, panel, "ResultMenuButton", {0, -275}, {220, 56}, "Menu");
    auto& loader = panel.addComponent<game::LoadScene>();
    // The handle is tested on each click, so a click after the loader is gone does nothing.
    menu.onClick.subscribe([loader = engine::Handle<game::LoadScene>(loader)] {
        if (loader) loader->LoadSceneName(std::string(SceneOrder::kMainMenuName));
    });

    panel.setActive(false);
    // Filled by position: result and score share a type, as do the two buttons, so a swapped pair
    // would still compile.
    return {&panel, &result, &score, &playAgain, &menu};
}

} // namespace scenes
