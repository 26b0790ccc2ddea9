#include "game/campaign/SoccerGameplay.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/store/StoreService.hpp"
#include "engine/ui/TextLabel.hpp"
#include "game/ads/ADManager.hpp"
#include "game/campaign/KickCounter.hpp"
#include "game/campaign/LevelRecord.hpp"
#include "game/flow/DemoShoot.hpp"
#include "game/judging/GoalDetermine.hpp"

#include <algorithm>
#include <limits>
#include <string>

namespace game {

namespace {

void show(const engine::Handle<engine::SceneObject>& panel, bool shown) {
    if (panel) panel->setActive(shown);
}

void requestInterstitial(AdMoment moment) {
    if (ADManager* ads = ADManager::instance.get()) ads->Show_Interstitial_Ads(moment);
}

} // namespace

void SoccerGameplay::onStart() {
    const int count = levelCount();
    const std::int64_t level = storedLevel();
    if (count == 0) {
        engine::Log::error("SoccerGameplay: the scene has no level tables; no level can end");
        return;
    }
    if (tableIndex(level, count) != level)
        engine::Log::warning("\"level\" " + std::to_string(level) + " lies outside the " + std::to_string(count) +
                             " levels; playing level " + std::to_string(tableIndex(level, count)));
    if (goalText) goalText->setText(std::to_string(goalTarget()));
    if (kickText) kickText->setText(std::to_string(kickLimit()));
}

void SoccerGameplay::onPhysicsStep() {
    if (clockHeld_) world().time().setTimeScale(0.0f);
}

void SoccerGameplay::onFrame() {
    if (winHeldSince_) {
        // The goal that won may be judged a frame after the net counted it: its moment counts
        // from whichever came later.
        double since = *winHeldSince_;
        if (const GoalDetermine* judge = GoalDetermine::share.get()) since = std::max(since, judge->goalIconShownAt());
        if (world().time().realTime() - since >= kWinHold) showHeldWin();
    }
    if (!won_ || !winCoinsText) return;
    // Read every frame, as the balance beside it is: a reward granted on the panel shows at once.
    const long long gain =
        static_cast<long long>(storedCoins(world().service<engine::StoreService>().store())) - coinsBeforeWin_;
    if (gain == shownGain_) return;
    shownGain_ = gain;
    std::string text = gain < 0 ? "" : "+";
    text += std::to_string(gain);
    text += " coins, now";
    winCoinsText->setText(text);
}

int SoccerGameplay::levelCount() const {
    return static_cast<int>(std::min(NoOfGoalInLevel.size(), NoOfkickInLevel.size()));
}

int SoccerGameplay::tableIndex(std::int64_t level, int levelCount) {
    if (levelCount <= 0) return -1;
    return static_cast<int>(std::clamp<std::int64_t>(level, 0, levelCount - 1));
}

int SoccerGameplay::storedCoins(const engine::KeyValueStore& store) {
    return static_cast<int>(store.getInt(kCoinsKey, 0, kCoinsRange));
}

int SoccerGameplay::goalTarget() const {
    return entry(NoOfGoalInLevel);
}

int SoccerGameplay::kickLimit() const {
    return entry(NoOfkickInLevel);
}

std::int64_t SoccerGameplay::storedLevel() const {
    return world().service<engine::StoreService>().store().getInt(kLevelKey);
}

int SoccerGameplay::entry(const std::vector<int>& table) const {
    const int index = tableIndex(storedLevel(), levelCount());
    return index < 0 ? std::numeric_limits<int>::max() : table[static_cast<std::size_t>(index)];
}

void SoccerGameplay::pause_btn_click() {
    if (levelOver_) return;
    show(pausepanel, true);
    requestInterstitial(AdMoment::Pause);
}

void SoccerGameplay::resume_btn_click() {
    show(pausepanel, false);
}

void SoccerGameplay::home_btn_click() {
    leaveEndedLevel();
    show(loadingpanel, true);
}

void SoccerGameplay::restrat_btn_click() {
    leaveEndedLevel();
    world().service<engine::SceneManager>().reload();
}

void SoccerGameplay::Next_btn_click() {
    leaveEndedLevel();
    // The level goes on counting past the last table entry, as an int.
    world().service<engine::StoreService>().store().add(kLevelKey, 1, 0, engine::KeyValueStore::kIntRange);
    show(loadingGamePlay, true);
}

void SoccerGameplay::Gamewin() {
    levelOver_ = true;
    clockHeld_ = true;
    show(winpanel, true);
    endPlay();
    payWin();
    onFrame();
    requestInterstitial(AdMoment::LevelWon);
}

void SoccerGameplay::winAfterHold() {
    // Decided once: a later passage or call neither wins it again nor pays again.
    if (won_) return;
    levelOver_ = true;
    // Paid at the goal, so that a way out before the panel (home, restart, a closed window)
    // keeps what was won; the balance at the top shows it during the goal's moment.
    payWin();
    endPlay();
    winHeldSince_ = world().time().realTime();
    if (DemoShoot* turn = DemoShoot::share.get()) turn->holdTurns();
    if (GoalDetermine* judge = GoalDetermine::share.get()) judge->keepGoalIcon();
    winHeld.raise();
}

void SoccerGameplay::payWin() {
    auto& store = world().service<engine::StoreService>().store();
    // A second win on one panel adds to what the panel tells.
    if (!won_) coinsBeforeWin_ = storedCoins(store);
    won_ = true;
    // One transaction: a second copy of the game granting at the same time loses no grant of either.
    store.add(kCoinsKey, kWinCoins, 0, kCoinsRange);
    // The level's record of fewest kicks, for the level selection to show.
    const int level = tableIndex(storedLevel(), levelCount());
    if (const KickCounter* kicks = world().findComponent<KickCounter>(); kicks && level >= 0)
        LevelRecord::recordWin(store, level, kicks->kicks());
}

void SoccerGameplay::showHeldWin() {
    winHeldSince_.reset();
    clockHeld_ = true;
    show(winpanel, true);
    onFrame();
    requestInterstitial(AdMoment::LevelWon);
    world().time().setTimeScale(0.0f);
    // The ball stands frozen where the panel found it: its kick is over.
    if (DemoShoot* turn = DemoShoot::share.get()) turn->stopPlay();
}

void SoccerGameplay::Gamefail() {
    levelOver_ = true;
    clockHeld_ = true;
    show(failpanel, true);
    endPlay();
    requestInterstitial(AdMoment::LevelFailed);
}

void SoccerGameplay::endPlay() {
    // Play went on behind a pause panel, so a level can end under one.
    show(pausepanel, false);
    show(pauseButton, false);
}

void SoccerGameplay::leaveEndedLevel() {
    if (!levelOver_) return;
    // Left before its panel came: the scene is going, and the panel and its ad with it.
    winHeldSince_.reset();
    clockHeld_ = false;
    world().time().setTimeScale(1.0f);
}

} // namespace game
