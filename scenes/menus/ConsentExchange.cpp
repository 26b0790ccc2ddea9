/*
 * Connects a consent request to an on-screen form through the shared ConsentSimulator service. The
 * simulator is reset and described, then the data file configures it along with the new script;
 * last, it receives the form, whose two buttons pass the answer straight back to it. The script is
 * returned for the caller to attach to its own screen.
 */
#include "scenes/menus/ConsentExchange.hpp"

#include "engine/consent/ConsentSimulator.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/FillImage.hpp"
#include "game/screens/ConsentScript.hpp"
#include "scenes/data/Descriptions.hpp"
#include "scenes/menus/ConsentConfig.hpp"
#include "scenes/menus/ScreenDescriptions.hpp"
#include "scenes/menus/ScreenWidgets.hpp"
#include "scenes/parts/PanelWidgets.hpp"

namespace scenes {

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec4 kCard{0.11f, 0.14f, 0.2f, 1.0f};

engine::FillImage& addFill(engine::World& world, engine::SceneObject& parent, const char* name, glm::vec4 color) {
    auto& fill = world.createObject(name, &parent).addComponent<engine::FillImage>();
    fill.color = color;
    fill.roundEnds = false;
    return fill;
}

// Over whatever the scene shows: a card with the question and the two answers. Hidden until the simulator shows a form.
engine::SceneObject& buildForm(engine::World& world) {
    auto& form = world.createObject("ConsentForm");
    form.setTag("Panel");
    // Made before the title, lines and buttons, so that they are drawn over the card.
    auto& card = addFill(world, form, "ConsentFormCard", kCard);
    card.layout.position = {0.0f, 0.0f};
    card.layout.size = {580.0f, 480.0f};

    addTitle(world, form, "ConsentFormTitle", {0, 170}, "Your privacy");
    const auto centred = engine::TextAlignment::MiddleCenter;
    const char* lines[] = {"Setpiece and its ad partners would like", "to use data from this device to choose",
                           "the ads you see. You play either way;", "without consent you are asked again."};
    const char* names[] = {"ConsentFormLine1", "ConsentFormLine2", "ConsentFormLine3", "ConsentFormLine4"};
    // The lines step down by 40: y is 80, 40, 0 and -40.
    for (int i = 0; i < 4; ++i)
        addLabel(world, form, names[i], kCentre, {0.0f, 80.0f - 40.0f * static_cast<float>(i)}, {560, 36}, lines[i],
                 centred);
    auto& simulator = world.service<engine::ConsentSimulator>();
    // The handlers hold a plain reference to the simulator, so the service must outlive both
    // buttons.
    addScreenButton(world, form, "ConsentButton", {-135, -160}, "Consent", {240, 64}).onClick.subscribe([&simulator] {
        simulator.consent();
    });
    addScreenButton(world, form, "RefuseButton", {135, -160}, "Refuse", {240, 64}).onClick.subscribe([&simulator] {
        simulator.refuse();
    });
    return form;
}

} // namespace

game::ConsentScript& addConsentExchange(engine::World& world) {
    // Each launch of the scene starts from its file, not from what a run before changed.
    auto& simulator = world.service<engine::ConsentSimulator>();
    simulator.settings = {};
    describeConsent(world.service<Descriptions>(), simulator);
    auto& script = world.createObject("ConsentScript").addComponent<game::ConsentScript>(simulator);
    // Has to follow the reset, which would otherwise wipe the file's values. The returned error is
    // already logged; after one, the simulator keeps its reset settings and the form is still
    // built.
    applyConsentConfig(world, "config/consent", script);
    simulator.useFormView(buildForm(world));
    return script;
}

} // namespace scenes
