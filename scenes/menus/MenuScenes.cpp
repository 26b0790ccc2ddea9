#include "engine/core/Pacing.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Sharing.hpp"
#include "engine/core/World.hpp"
#include "engine/store/StoreService.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/TextField.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/campaign/CoinsUpdate.hpp"
#include "game/campaign/LevelRecord.hpp"
#include "game/campaign/SoccerGameplay.hpp"
#include "game/daily/DailyCalendar.hpp"
#include "game/daily/DailyChallenge.hpp"
#include "game/judging/AimGuide.hpp"
#include "game/kick/SwipeStyleSetting.hpp"
#include "game/screens/ConsentLoad.hpp"
#include "game/screens/Loader.hpp"
#include "game/screens/ScreenKeys.hpp"
#include "game/screens/SoccerLevelSelection.hpp"
#include "game/screens/SoccerLoading.hpp"
#include "game/screens/SoccerMainMenu.hpp"
#include "game/screens/SoccerModeSelection.hpp"
#include "game/sound/BackgroundTheme.hpp"
#include "game/sound/SoundManager.hpp"
#include "game/sound/SoundSettings.hpp"
#include "scenes/content/KeeperData.hpp"
#include "scenes/data/Descriptions.hpp"
#include "scenes/data/LevelTable.hpp"
#include "scenes/data/SceneList.hpp"
#include "scenes/data/SceneOrder.hpp"
#include "scenes/menus/ConsentExchange.hpp"
#include "scenes/menus/ScreenDescriptions.hpp"
#include "scenes/menus/ScreenWidgets.hpp"
#include "scenes/parts/AdsBuilder.hpp"
#include "scenes/parts/AdsConfig.hpp"
#include "scenes/parts/PanelWidgets.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace scenes {

namespace {

using engine::Handle;

constexpr glm::vec2 kCentre{0.5f, 0.5f};
// Where a landscape screen moves what would lie under the big banner there: right of it, and
// lower, on a screen less high.
constexpr glm::vec2 kBesideBigBanner{220.0f, -80.0f};
constexpr const char* kPrivacyAddress = "https://example.org/setpiece/privacy";

// The mode the selection sends on to level selection is the campaign's button.
static_assert([] {
    for (const SceneRow& row : SceneOrder::kScenes)
        if (row.name == SceneOrder::kCampaignName) return row.modeButton.mode == game::SoccerModeSelection::kCampaign;
    return false;
}());

// The scenes with a mode button, in the order of their modes, which is the panel's.
std::vector<const SceneRow*> modeScenes(const SceneList& scenes) {
    std::vector<const SceneRow*> rows;
    for (const SceneRow& row : scenes.rows())
        if (row.modeButton.mode != 0) rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SceneRow* a, const SceneRow* b) { return a->modeButton.mode < b->modeButton.mode; });
    return rows;
}

// Level buttons a page: a grid of 5 x 6.
constexpr int kColumns = 5;
constexpr int kRows = 6;
constexpr int kPerPage = kColumns * kRows;
// The same page on a landscape screen.
constexpr int kWideColumns = 10;
static_assert(kPerPage % kWideColumns == 0);
// A won level's button face.
constexpr glm::vec4 kWonLevel{0.36f, 0.80f, 0.45f, 1.0f};

void addCaption(engine::World& world, engine::SceneObject& panel, const char* name, glm::vec2 at, std::string text) {
    addLabel(world, panel, name, kCentre, at, {560, 36}, std::move(text), engine::TextAlignment::MiddleCenter);
}

void buildSettingsPanel(engine::World& world, game::SoccerMainMenu& menu) {
    auto& panel = addScreenPanel(world, "SettingsPanel");
    // Clear of the big banner, which takes the bottom of the screen while the panel shows: above
    // it upright; lying down, where it reaches most of the way up, to its right (at the classic
    // pacing it stands at the bottom left, otherwise centred, leaving a narrower column at the
    // right edge, which the narrower captions and "Save" fit). The captions end short of their
    // switches.
    const bool centredBanner = !world.service<engine::Pacing>().classic;
    // Lying down beside a centred banner, a widget's right edge is placed from the screen's.
    const auto place = [centredBanner](engine::UiWidget& widget, glm::vec2 at, glm::vec2 fromRightEdge) {
        widget.layout.position = at;
        if (centredBanner) {
            inLandscape(widget, {1.0f, 0.5f}, fromRightEdge);
        } else {
            inLandscape(widget, kCentre, at + kBesideBigBanner);
        }
    };
    const glm::vec2 captionSize = centredBanner ? glm::vec2{120, 40} : glm::vec2{160, 40};
    place(addTitle(world, panel, "SettingsTitle", {}, "Settings"), {0, 300}, {190, 200});
    const auto right = engine::TextAlignment::MiddleRight;
    place(addLabel(world, panel, "MusicCaption", kCentre, {}, captionSize, "Music", right), {-52, 255}, {-64, 110});
    auto& music = addWidget<engine::Toggle>(world, panel, "MusicToggle", kCentre, {}, {48, 40}, true);
    place(music, {60, 255}, {-8, 110});
    place(addLabel(world, panel, "SFXCaption", kCentre, {}, captionSize, "Effects", right), {-52, 207}, {-64, 40});
    auto& effects = addWidget<engine::Toggle>(world, panel, "SFXToggle", kCentre, {}, {48, 40}, true);
    place(effects, {60, 207}, {-8, 40});
    // The switches are the sound manager's, kept in the store as "music" and "sfx".
    auto& settings = panel.addComponent<game::SoundSettings>();
    settings._toggleMusic = &music;
    settings._toggleSFX = &effects;
    music.onValueChanged.add<&game::SoundSettings::OnToggle_Music>(&settings);
    effects.onValueChanged.add<&game::SoundSettings::OnToggle_SFX>(&settings);
    // The aim guide's switch, kept in the store; it shows on until the player sets it, as free play
    // and the first levels have it.
    place(addLabel(world, panel, "AimGuideCaption", kCentre, {}, captionSize, "Aim guide", right), {-52, 159},
          {-64, -30});
    engine::KeyValueStore& store = world.service<engine::StoreService>().store();
    auto& aimGuide = addWidget<engine::Toggle>(world, panel, "AimGuideToggle", kCentre, {}, {48, 40},
                                               game::AimGuide::storedOn(store, true));
    place(aimGuide, {60, 159}, {-8, -30});
    aimGuide.onValueChanged.subscribe(
        [&world](bool on) { game::AimGuide::store(world.service<engine::StoreService>().store(), on); });
    auto& save = addScreenButton(world, panel, "SaveButton", {}, "Save");
    if (centredBanner) save.layout.size = {180, 64};
    place(save, {0, 62}, {-20, -170});
    save.onClick.subscribe([m = Handle<game::SoccerMainMenu>(menu)] {
        if (m) m->save_btn_click();
    });
    // The swipe style, kept in the store for every play scene's kick; its label shows the choice.
    auto& swipeStyle = addScreenButton(world, panel, "SwipeStyleButton", {}, "Swipe: Classic", {180, 36});
    place(swipeStyle, {0, 114}, {-20, -95});
    auto& swipeSetting = panel.addComponent<game::SwipeStyleSetting>();
    swipeSetting._button = &swipeStyle;
    swipeStyle.onClick.subscribe([s = Handle<game::SwipeStyleSetting>(swipeSetting)] {
        if (s) s->toggle();
    });
    addBigBanner(world, panel);
    menu.settingpanel = &panel;
    panel.setActive(false);
}

void buildExitPanel(engine::World& world, game::SoccerMainMenu& menu) {
    auto& panel = addScreenPanel(world, "ExitPanel");
    addTitle(world, panel, "ExitTitle", {0, 120}, "Leave the game?");
    const Handle<game::SoccerMainMenu> m(menu);
    addScreenButton(world, panel, "ExitYesButton", {-90, 0}, "Yes", {160, 64}).onClick.subscribe([m] {
        if (m) m->yes_exit_btn_click();
    });
    addScreenButton(world, panel, "ExitNoButton", {90, 0}, "No", {160, 64}).onClick.subscribe([m] {
        if (m) m->no_exit_btn_click();
    });
    menu.exitpanel = &panel;
    panel.setActive(false);
}

void buildMainPanel(engine::World& world, game::SoccerMainMenu& menu) {
    auto& panel = addScreenPanel(world, "MainMenuPanel");
    addTitle(world, panel, "MenuTitle", {0, 260}, "Setpiece");
    // The balance the reward offer below adds to, so that a watched ad shows what it gave.
    addLabel(world, panel, "MenuCoinsCaption", kCentre, {-66, 180}, {120, 36}, "Coins",
             engine::TextAlignment::MiddleRight);
    auto& coins =
        addLabel(world, panel, "MenuCoinsLabel", kCentre, {66, 180}, {120, 36}, "", engine::TextAlignment::MiddleLeft);
    coins.fontSize = 28;
    panel.addComponent<game::CoinsUpdate>().coinstext = &coins;
    const Handle<game::SoccerMainMenu> m(menu);
    addScreenButton(world, panel, "PlayButton", {0, 80}, "Play").onClick.subscribe([m] {
        if (m) m->playbtn_Click();
    });
    addScreenButton(world, panel, "SettingsButton", {0, 0}, "Settings").onClick.subscribe([m] {
        if (m) m->setting_btn_click();
    });
    addScreenButton(world, panel, "ExitButton", {0, -80}, "Exit").onClick.subscribe([m] {
        if (m) m->exit_btn_click();
    });
    addScreenButton(world, panel, "PrivacyPolicyButton", {-128, -240}, "Privacy policy", {240, 44})
        .onClick.subscribe([m] {
            if (m) m->openurl(kPrivacyAddress);
        });
    addRewardOffer(world, panel, {0, -160});
    menu.mainmenupanel = &panel;
}

// Room for the longest code a build plays (65,536 characters) with the line breaks of one copied
// off the screen; past it the field is cut, and a cut code is refused rather than half read.
constexpr std::size_t kWatchFieldChars = 70000;

// "Watch a code": a field to type or paste a share code into; "Watch" plays its turn and comes
// back here, a code that will not play shows why under the field.
void buildWatchPanel(engine::World& world, game::SoccerMainMenu& menu) {
    auto& panel = addScreenPanel(world, "WatchCodePanel");
    addTitle(world, panel, "WatchCodeTitle", {0, 260}, "Watch a code");
    addCaption(world, panel, "WatchCodeHint", {0, 150}, "Paste a code from \"Share\" (Ctrl+V)");
    auto& field =
        addWidget<engine::TextField>(world, panel, "WatchCodeField", kCentre, {0, 90}, {560, 56}, kWatchFieldChars);
    field.placeholder = "SP-...";
    auto& refusal = addLabel(world, panel, "WatchCodeRefusal", kCentre, {0, 20}, {600, 60}, "",
                             engine::TextAlignment::MiddleCenter);
    refusal.fontSize = 18;
    refusal.color = {0.75f, 0.12f, 0.10f, 1.0f};
    refusal.reserveText(256);
    const Handle<engine::TextField> f(field);
    const Handle<engine::TextLabel> r(refusal);
    field.onValueChanged.subscribe([r](const std::string&) {
        if (r) r->setText("");
    });
    addScreenButton(world, panel, "WatchButton", {0, -70}, "Watch").onClick.subscribe([&world, f, r] {
        if (!f || !r) return;
        if (f->truncated()) {
            r->setText("this code is longer than the field takes (" + std::to_string(kWatchFieldChars) +
                       " characters)");
            return;
        }
        if (auto refused = world.service<engine::Sharing>().watch(f->text())) r->setText(*refused);
    });
    const Handle<engine::SceneObject> p(panel);
    const Handle<game::SoccerMainMenu> m(menu);
    addScreenButton(world, panel, "WatchBackButton", {0, -160}, "Back", {200, 48}).onClick.subscribe([p, m] {
        if (p) p->setActive(false);
        if (m)
            if (auto* main = m->mainmenupanel.get()) main->setActive(true);
    });
    panel.setActive(false);
    if (auto* main = menu.mainmenupanel.get())
        addScreenButton(world, *main, "WatchCodeButton", {128, -240}, "Watch a code", {240, 44})
            .onClick.subscribe([p, m] {
                if (m)
                    if (auto* shown = m->mainmenupanel.get()) shown->setActive(false);
                if (p) p->setActive(true);
            });
}

// A mode other than the campaign is stored and then its scene loads behind a loading panel of
// its own; a mode whose scene is not in the build is shown but cannot be chosen.
void buildModePanel(engine::World& world, game::SoccerMainMenu& menu) {
    auto& panel = addScreenPanel(world, "ModeSelectionPanel");
    // A landscape screen is 640 reference pixels high: closer rows there keep the title and
    // "Back" on it.
    inLandscape(addTitle(world, panel, "ModeTitle", {0, 300}, "Choose a mode"), kCentre, {0, 260});
    auto& selection = panel.addComponent<game::SoccerModeSelection>();
    const std::vector<const SceneRow*> modeRows = modeScenes(world.service<SceneList>());
    std::vector<engine::Button*> buttons;
    for (std::size_t i = 0; i < modeRows.size(); ++i) {
        const float row = static_cast<float>(i);
        const SceneRow::ModeButton& mode = modeRows[i]->modeButton;
        std::string label(mode.label);
        // The daily challenge's entry tells today's best once one was played to its end.
        if (modeRows[i]->name == SceneOrder::kDailyName)
            if (const auto best = game::DailyChallenge::best(world, world.service<game::DailyCalendar>().date()))
                label += " · best " + std::to_string(*best) + " of " + std::to_string(game::DailyDraw::kKicks);
        buttons.push_back(&addScreenButton(world, panel, std::string(mode.object).c_str(), {0, 180 - 84 * row}, label));
        inLandscape(*buttons.back(), kCentre, {0, 170 - 70 * row});
    }
    auto& back = addScreenButton(world, panel, "ModeBackButton", {0, -300}, "Back", {200, 48});
    // Below a sixth row, nearer the bottom edge.
    inLandscape(back, kCentre, {0, modeRows.size() > 5 ? -250.0f : -210.0f});
    back.onClick.subscribe([m = Handle<game::SoccerMainMenu>(menu)] {
        if (!m) return;
        if (auto* modes = m->modeselection.get()) modes->setActive(false);
        if (auto* main = m->mainmenupanel.get()) main->setActive(true);
    });
    // The loading panels after the whole panel, so that they are drawn over it.
    const auto& scenes = world.service<engine::SceneManager>();
    for (std::size_t i = 0; i < modeRows.size(); ++i) {
        const SceneRow& scene = *modeRows[i];
        Handle<engine::SceneObject> loading;
        if (!scene.modeButton.loadingPanel.empty()) {
            loading =
                &addLoadingPanel(world, std::string(scene.modeButton.loadingPanel).c_str(), scene.index).sceneObject();
            if (!scenes.isRegistered(scene.index)) buttons[i]->setInteractable(false);
        }
        buttons[i]->onClick.subscribe(
            [s = Handle<game::SoccerModeSelection>(selection), m = scene.modeButton.mode, loading] {
                if (!s) return;
                s->mode_btn_click(m);
                if (engine::SceneObject* shown = loading.get()) shown->setActive(true);
            });
    }
    menu.modeselection = &panel;
    panel.setActive(false);
}

// What the store says of the campaign so far: each level's fewest kicks when won, and the next
// level to play: the first not won, or the stored "level" (within the table) before any is won
// and once all are.
struct Progress {
    std::vector<std::optional<int>> fewestKicks;
    int done = 0;
    int next = 0;
};

Progress progressOf(const engine::KeyValueStore& store, int levels) {
    Progress progress;
    int firstOpen = -1;
    for (int i = 0; i < levels; ++i) {
        progress.fewestKicks.push_back(game::LevelRecord::fewestKicks(store, i));
        if (progress.fewestKicks.back())
            ++progress.done;
        else if (firstOpen < 0)
            firstOpen = i;
    }
    const int stored = game::SoccerGameplay::tableIndex(store.getInt(game::ScreenKeys::kLevel), levels);
    progress.next = progress.done > 0 && firstOpen >= 0 ? firstOpen : std::max(stored, 0);
    return progress;
}

// Pages of level buttons, one shown at a time. A button shows the level counted from 1 ("4") and
// stores its index from 0 (3); a won level's button is green with a tick and its fewest kicks
// ("✓ 3 kicks"), the next level's is ringed, and every level may be chosen.
void buildLevelPanel(engine::World& world, game::SoccerMainMenu& menu) {
    auto& panel = addScreenPanel(world, "LevelSelectionPanel");
    // Lying down, a page is 10 levels across and 3 down, to fit the lower screen.
    inLandscape(addTitle(world, panel, "LevelTitle", {0, 340}, "Choose a level"), kCentre, {0, 240});
    auto& selection = panel.addComponent<game::SoccerLevelSelection>();
    // The campaign's levels as the campaign reads them, against the keeper's levels.
    const int highestKeeper = KeeperData::loadOrShipped(world).levels.lastComputerLevel();
    const int levels = static_cast<int>(LevelTable::load(world, highestKeeper).levels.size());
    const int pageCount = (levels + kPerPage - 1) / kPerPage;
    const Progress progress = progressOf(world.service<engine::StoreService>().store(), levels);
    // Between the title and the first row of buttons.
    auto& summary = addLabel(world, panel, "LevelProgressLabel", kCentre, {0, 278}, {560, 32},
                             std::to_string(progress.done) + " of " + std::to_string(levels) +
                                 " done \xC2\xB7 next: " + std::to_string(progress.next + 1),
                             engine::TextAlignment::MiddleCenter);
    summary.fontSize = 26;
    inLandscape(summary, kCentre, {0, 178});
    std::vector<Handle<engine::SceneObject>> pages;
    for (int page = 0; page < pageCount; ++page) {
        auto& pageObject = world.createObject("LevelPage" + std::to_string(page + 1), &panel);
        pages.emplace_back(pageObject);
        for (int i = page * kPerPage; i < std::min(levels, (page + 1) * kPerPage); ++i) {
            const int onPage = i % kPerPage;
            const auto column = static_cast<float>(onPage % kColumns);
            const auto row = static_cast<float>(onPage / kColumns);
            const auto wideColumn = static_cast<float>(onPage % kWideColumns);
            const auto wideRow = static_cast<float>(onPage / kWideColumns);
            const std::string name = "Level" + std::to_string(i + 1);
            auto& button = addScreenButton(world, pageObject, name.c_str(), {-200 + 100 * column, 220 - 90 * row},
                                           std::to_string(i + 1), {84, 72});
            inLandscape(button, kCentre, {-414 + 92 * wideColumn, 120 - 90 * wideRow});
            if (const std::optional<int> kicks = progress.fewestKicks[static_cast<std::size_t>(i)]) {
                button.face = kWonLevel;
                button.caption = "\xE2\x9C\x93 " + std::to_string(*kicks) + (*kicks == 1 ? " kick" : " kicks");
            }
            button.highlighted = i == progress.next;
            button.onClick.subscribe([s = Handle<game::SoccerLevelSelection>(selection), i] {
                if (s) s->Level_btn_click(i);
            });
        }
    }
    // The page that holds the next level comes first.
    const int firstPage = progress.next / kPerPage;
    for (int page = 0; page < pageCount; ++page)
        if (page != firstPage)
            if (auto* object = pages[static_cast<std::size_t>(page)].get()) object->setActive(false);
    if (pageCount > 1) {
        auto shown = std::make_shared<int>(firstPage);
        const auto turn = [pages, shown](int by) {
            const int next = *shown + by;
            if (next < 0 || next >= static_cast<int>(pages.size())) return;
            if (auto* page = pages[static_cast<std::size_t>(*shown)].get()) page->setActive(false);
            if (auto* page = pages[static_cast<std::size_t>(next)].get()) page->setActive(true);
            *shown = next;
        };
        auto& previous = addScreenButton(world, panel, "LevelsPreviousButton", {-200, -330}, "<", {84, 48});
        inLandscape(previous, kCentre, {-200, -200});
        previous.onClick.subscribe([turn] { turn(-1); });
        auto& next = addScreenButton(world, panel, "LevelsNextButton", {200, -330}, ">", {84, 48});
        inLandscape(next, kCentre, {200, -200});
        next.onClick.subscribe([turn] { turn(1); });
    }
    inLandscape(addScreenButton(world, panel, "LevelBackButton", {0, -330}, "Back", {200, 48}), kCentre, {0, -200})
        .onClick.subscribe([m = Handle<game::SoccerMainMenu>(menu)] {
            if (!m) return;
            if (auto* levelsPanel = m->levelselection.get()) levelsPanel->setActive(false);
            if (auto* modes = m->modeselection.get()) modes->setActive(true);
        });
    selection.loadingpanel = &addLoadingPanel(world, "LevelLoadingPanel", SceneOrder::kCampaign).sceneObject();
    menu.levelselection = &panel;
    panel.setActive(false);
}

} // namespace

// The screens before play: the consent scene, which hands off to the loading screen; the loading
// screen, which seeds the coins and loads the main menu; the main menu with its settings, exit,
// mode and level selection panels and a loading panel for each scene they lead to.
void buildConsentScene(engine::World& world) {
    world.service<Descriptions>().clear();
    auto& panel = addScreenPanel(world, "ConsentPanel");
    addTitle(world, panel, "ConsentTitle", {0, 80}, "Setpiece");
    addCaption(world, panel, "ConsentCaption", {0, -20}, "Free kicks and penalties");
    panel.addComponent<game::ConsentLoad>().exchange = &addConsentExchange(world);
}

void buildLoadingScene(engine::World& world) {
    world.service<Descriptions>().clear();
    addAdOrchestrator(world, AdsConfig::read(world));
    auto& screen = addScreenPanel(world, "LoadingScreen");
    addTitle(world, screen, "LoadingScreenTitle", {0, 260}, "Setpiece");
    auto& loading = world.createObject("SoccerLoading").addComponent<game::SoccerLoading>();

    auto& privacy = addScreenPanel(world, "PrivacyPanel");
    addTitle(world, privacy, "PrivacyTitle", {0, 260}, "Privacy");
    addCaption(world, privacy, "PrivacyLine1", {0, 120}, "Your progress (level, coins, mode)");
    addCaption(world, privacy, "PrivacyLine2", {0, 80}, "is kept on this device only.");
    // The notice replaces the loading panel, whose load ends with it: continuing starts the
    // loading screen again.
    addScreenButton(world, privacy, "PrivacyContinueButton", {0, -120}, "Continue").onClick.subscribe([&world] {
        world.service<engine::SceneManager>().reload();
    });

    auto& loader = addLoadingPanel(world, "LoadingPanel", SceneOrder::kMainMenu);
    addScreenButton(world, loader.sceneObject(), "PrivacyButton", {0, -300}, "Privacy", {200, 48})
        .onClick.subscribe([l = Handle<game::SoccerLoading>(loading)] {
            if (l) l->privacy_ok();
        });
    loading.privacypanel = &privacy;
    loading.loadingpanel = &loader.sceneObject();
    describeLoadingScreen(world.service<Descriptions>(), loading);
}

void buildMainMenuScene(engine::World& world) {
    world.service<Descriptions>().clear();
    const AdsConfig ads = AdsConfig::read(world);
    addAdOrchestrator(world, ads);
    addSecondNetworkManagers(world, ads);
    auto& sound = world.createObject("SoundManager");
    sound.addComponent<game::SoundManager>();
    sound.addComponent<game::BackgroundTheme>()._theme = game::SOUND_NAME::BG_Menu1;

    auto& menu = world.createObject("SoccerMainMenu").addComponent<game::SoccerMainMenu>();
    buildMainPanel(world, menu);
    buildSettingsPanel(world, menu);
    buildExitPanel(world, menu);
    buildWatchPanel(world, menu);
    buildModePanel(world, menu);
    buildLevelPanel(world, menu);
    describeMainMenu(world.service<Descriptions>(), menu);
}

} // namespace scenes
