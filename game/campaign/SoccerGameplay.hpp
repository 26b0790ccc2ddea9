#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/WorldSlot.hpp"
#include "engine/store/KeyValueStore.hpp"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
class TextLabel;
} // namespace engine

namespace game {

// The campaign play scene's screen controller: the level tables, the target labels and the
// pause, win, fail and loading panels with their buttons.
class SoccerGameplay : public engine::Component {
public:
    inline static engine::WorldSlot<SoccerGameplay> instance;

    static constexpr std::string_view kLevelKey = "level";
    static constexpr std::string_view kCoinsKey = "coins";
    static constexpr int kWinCoins = 50;
    // The balance is an int: a stored one beyond it reads, and a grant stops, at its nearest end.
    static constexpr engine::KeyValueStore::Range kCoinsRange = engine::KeyValueStore::kIntRange;
    // Real seconds a level-winning goal's banner, cheer and icon have the screen before the win
    // panel (and the ad it asks for) covers them.
    static constexpr double kWinHold = 1.5;

    engine::Handle<engine::SceneObject> pausepanel;
    engine::Handle<engine::SceneObject> winpanel;
    engine::Handle<engine::SceneObject> failpanel;
    engine::Handle<engine::SceneObject> loadingpanel;
    engine::Handle<engine::SceneObject> loadingGamePlay;
    // Taken down with the pause panel when a level ends: an ended level has nothing to pause.
    engine::Handle<engine::SceneObject> pauseButton;
    std::vector<int> NoOfGoalInLevel;
    std::vector<int> NoOfkickInLevel;
    engine::Handle<engine::TextLabel> goalText;
    engine::Handle<engine::TextLabel> kickText;
    engine::Handle<engine::TextLabel> kickDoneText;
    // On the win panel: what winning brought, the level's award and any reward since
    // ("+550 coins, now"), beside the balance.
    engine::Handle<engine::TextLabel> winCoinsText;
    // Raised when a win is held for its goal to be seen: whatever tells the goal keeps it up.
    engine::Event<> winHeld;

    void onSetUp() override { instance = this; }
    void onStart() override;
    // Keeps the game clock stopped while an ended level's panel is up: slow motion sets the
    // clock's pace at every physics step, and a level can end in one that is not the frame's last.
    void onPhysicsStep() override;
    void onFrame() override;

    void pause_btn_click();
    void resume_btn_click();
    void home_btn_click();
    void restrat_btn_click();
    void Next_btn_click();
    void Gamewin();
    void Gamefail();
    // A win at the player's pacing: the level is won at once (no passage counts any more, the
    // award is paid, the pause panel and button go, no new turn comes) while play goes on, and
    // the win panel, its ad request and the stopped clock follow `kWinHold` real seconds later.
    void winAfterHold();

    // The levels both tables have an entry for.
    int levelCount() const;
    // The table entry a stored "level" plays: below the first level plays the first, past the
    // last plays the last again. -1 when there are no levels.
    static int tableIndex(std::int64_t level, int levelCount);
    // The balance as the campaign shows and grants it.
    static int storedCoins(const engine::KeyValueStore& store);
    // This scene's goal target and kick limit. Without level tables neither can be reached.
    int goalTarget() const;
    int kickLimit() const;
    // Won or failed: the counters take no further passages.
    bool levelOver() const { return levelOver_; }
    // Won, its panel shown or still held back.
    bool won() const { return won_; }
    bool winPanelHeld() const { return winHeldSince_.has_value(); }

private:
    std::int64_t storedLevel() const;
    int entry(const std::vector<int>& table) const;
    // Leaving a won or failed level: the game clock runs again for what comes next.
    void leaveEndedLevel();
    // A level ended: the pause panel and its button go.
    void endPlay();
    // The award of a win; the gain the panel tells counts from the first.
    void payWin();
    void showHeldWin();

    bool levelOver_ = false;
    bool clockHeld_ = false;
    bool won_ = false;
    // The balance before the level's award, and the gain the win panel shows.
    int coinsBeforeWin_ = 0;
    long long shownGain_ = -1;
    std::optional<double> winHeldSince_; // real time the held win was decided
};

} // namespace game
