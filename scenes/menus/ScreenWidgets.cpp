#include "scenes/menus/ScreenWidgets.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/FillImage.hpp"
#include "game/screens/Loader.hpp"
#include "scenes/parts/PanelWidgets.hpp"

namespace scenes {

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec4 kBackdrop{0.05f, 0.22f, 0.12f, 1.0f};
constexpr glm::vec4 kBarBacking{0.15f, 0.15f, 0.15f, 1.0f};
constexpr glm::vec4 kBarFill{0.95f, 0.8f, 0.2f, 1.0f};

// Stretched over the whole screen, whatever its shape.
// A screen hides what lies behind it, another screen's buttons too: its backdrop takes the
// presses that land on it, so that none reaches a button it covers, and fills the whole screen,
// beside a banner along the top that is narrower than the screen too.
class ScreenBackdrop : public engine::FillImage {
public:
    bool takesPress(glm::vec2 point) const override { return covers(point); }
    bool overlay() const override { return true; }
};

void addBackdrop(engine::World& world, engine::SceneObject& panel) {
    auto& backdrop = world.createObject("Backdrop", &panel).addComponent<ScreenBackdrop>();
    backdrop.color = kBackdrop;
    backdrop.roundEnds = false;
    backdrop.layout.anchorMin = {0.0f, 0.0f};
    backdrop.layout.anchorMax = {1.0f, 1.0f};
    backdrop.layout.size = {0.0f, 0.0f};
}

} // namespace

engine::SceneObject& addScreenPanel(engine::World& world, const char* name) {
    auto& panel = world.createObject(name);
    panel.setTag("Panel");
    addBackdrop(world, panel);
    return panel;
}

engine::TextLabel& addTitle(engine::World& world, engine::SceneObject& panel, const char* name, glm::vec2 at,
                            std::string text) {
    auto& title =
        addLabel(world, panel, name, kCentre, at, {600, 80}, std::move(text), engine::TextAlignment::MiddleCenter);
    title.fontSize = 48;
    return title;
}

engine::Button& addScreenButton(engine::World& world, engine::SceneObject& panel, const char* name, glm::vec2 at,
                                std::string label, glm::vec2 size) {
    return addWidget<engine::Button>(world, panel, name, kCentre, at, size, std::move(label));
}

game::Loader& addLoadingPanel(engine::World& world, const char* name, int sceneIndex) {
    auto& panel = addScreenPanel(world, name);
    addTitle(world, panel, "LoadingTitle", {0, 120}, "Loading");
    addWidget<engine::FillImage>(world, panel, "LoadingBarBacking", kCentre, {0, 0}, {420, 28}).color = kBarBacking;
    auto& bar = addWidget<engine::FillImage>(world, panel, "LoadingBar", kCentre, {0, 0}, {420, 28});
    bar.color = kBarFill;
    bar.setFillAmount(0.0f);
    auto& percent = addLabel(world, panel, "LoadingPercent", kCentre, {0, -48}, {200, 40}, "0%",
                             engine::TextAlignment::MiddleCenter);
    percent.fontSize = 28;
    auto& loader = panel.addComponent<game::Loader>();
    loader.percentText = &percent;
    loader.loadingBar = &bar;
    loader.sceneindex = sceneIndex;
    panel.setActive(false);
    return loader;
}

} // namespace scenes
