/*
 * Registers the consent simulator, the loading screen and the main menu in a scene's Descriptions,
 * so that scenarios can call their handlers and set their fields by name. Each function builds a
 * ClassDescription from a live object, pairing operation names with small lambdas that forward to
 * the object's own methods. Arguments are declared as ValueSpecs beside the operation, and the
 * lambdas read them by position. The mode and level panels have no function of their own:
 * describeMainMenu looks them up in the menu's world, so they have to be built before it runs.
 */
#include "scenes/menus/ScreenDescriptions.hpp"

#include "engine/consent/ConsentSimulator.hpp"
#include "engine/core/World.hpp"
#include "game/screens/SoccerLevelSelection.hpp"
#include "game/screens/SoccerLoading.hpp"
#include "game/screens/SoccerMainMenu.hpp"
#include "game/screens/SoccerModeSelection.hpp"
#include "scenes/data/Describe.hpp"
#include "scenes/data/Descriptions.hpp"

#include <limits>

namespace scenes {

namespace {

// Bounds the mode and level numbers from -kMostInt to kMostInt, which leaves out just one int, the
// lowest.
constexpr auto kMostInt = std::numeric_limits<int>::max();
constexpr double kLongestLatency = 600.0;

// Passed to Describe as a function rather than a pointer, so the menu can be looked up again
// through its static handle. The result is null while no menu is registered there.
game::SoccerMainMenu* menuInstance() {
    return game::SoccerMainMenu::instance.get();
}

} // namespace

void describeConsent(Descriptions& descriptions, engine::ConsentSimulator& simulator) {
    using engine::ConsentStatus;
    // The accepted names come from consentStatusName itself, so the list cannot drift from the
    // engine's spelling. A new status has to be added to the loop and to the description text
    // below.
    std::vector<std::string> names;
    for (ConsentStatus s :
         {ConsentStatus::Unknown, ConsentStatus::NotRequired, ConsentStatus::Required, ConsentStatus::Obtained})
        names.emplace_back(engine::consentStatusName(s));
    ClassDescription consent = Describe<engine::ConsentSimulator>("Consent").operation(
        "status",
        {{ValueSpec::oneOf(std::move(names),
                           "a consent status, \"Unknown\", \"NotRequired\", \"Required\" or \"Obtained\"")}},
        [](engine::ConsentSimulator& s, const OperationArguments& a) {
            // Dereferences the lookup without a test, relying on the oneOf spec to have let
            // through only names that stand for a status.
            s.setStatus(*engine::consentStatusNamed(a.name(0)));
        });
    // The fields are described by address, so the simulator has to outlive the description that
    // holds these pointers.
    auto& settings = simulator.settings;
    consent.addField("latency", &settings.latency, ValueSpec::between(0.0, kLongestLatency));
    consent.addField("formAvailable", &settings.formAvailable, ValueSpec::flag());
    consent.addField("failUpdate", &settings.failUpdate, ValueSpec::flag());
    consent.addField("failLoad", &settings.failLoad, ValueSpec::flag());
    consent.addField("failShow", &settings.failShow, ValueSpec::flag());
    descriptions.add(consent);
}

void describeLoadingScreen(Descriptions& descriptions, game::SoccerLoading& loading) {
    descriptions.add(Describe<game::SoccerLoading>(loading, "SoccerLoading").operation("privacy_ok", [](auto& l) {
        l.privacy_ok();
    }));
}

void describeMainMenu(Descriptions& descriptions, game::SoccerMainMenu& menu) {
    using Menu = game::SoccerMainMenu;
    descriptions.add(Describe<Menu>(menu, "SoccerMainMenu", menuInstance)
                         .operation("playbtn_Click", [](Menu& m) { m.playbtn_Click(); })
                         .operation("setting_btn_click", [](Menu& m) { m.setting_btn_click(); })
                         .operation("save_btn_click", [](Menu& m) { m.save_btn_click(); })
                         .operation("exit_btn_click", [](Menu& m) { m.exit_btn_click(); })
                         .operation("yes_exit_btn_click", [](Menu& m) { m.yes_exit_btn_click(); })
                         .operation("no_exit_btn_click", [](Menu& m) { m.no_exit_btn_click(); }));
    engine::World& world = menu.world();
    // A world without the mode panel gets no "SoccerModeSelection" entry; the rest of the menu is
    // described all the same. The level panel below is handled in the same way.
    if (auto* modes = world.findComponent<game::SoccerModeSelection>())
        descriptions.add(Describe<game::SoccerModeSelection>(*modes, "SoccerModeSelection")
                             .operation("mode_btn_click", {{ValueSpec::whole(-kMostInt, kMostInt)}},
                                        [](game::SoccerModeSelection& s, const OperationArguments& a) {
                                            s.mode_btn_click(a.whole(0));
                                        }));
    if (auto* levels = world.findComponent<game::SoccerLevelSelection>())
        descriptions.add(Describe<game::SoccerLevelSelection>(*levels, "SoccerLevelSelection")
                             .operation("Level_btn_click", {{ValueSpec::whole(-kMostInt, kMostInt)}},
                                        [](game::SoccerLevelSelection& s, const OperationArguments& a) {
                                            s.Level_btn_click(a.whole(0));
                                        }));
}

} // namespace scenes
