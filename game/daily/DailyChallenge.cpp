/*
 * Runs one date's challenge as a chain of events and delayed calls. A finish-shoot event reaches
 * verdict, which scores the kick and, by name, schedules either nextKick or, after the last,
 * showResult. placeKick hands the spot, range and wall to the ball and turn objects and reopens
 * judging. kick_ serves as both the index into kicks and the end marker, so code that indexes with
 * it must first rule out the finished state.
 */
#include "game/daily/DailyChallenge.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/store/StoreService.hpp"
#include "engine/ui/TextLabel.hpp"
#include "game/daily/DailyCalendar.hpp"
#include "game/flow/DemoShoot.hpp"
#include "game/keeper/GoalKeeperLevel.hpp"
#include "game/kick/Shoot.hpp"
#include "game/moments/GoalDetermineMoments.hpp"
#include "game/shared/TurnReset.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

namespace {
constexpr std::string_view kNextKick = "nextKick";
constexpr std::string_view kShowResult = "showResult";

std::string spotLine(const DailyKick& kick) {
    char line[96];
    const char* side = kick.x < 0.0f ? "left" : "right";
    // Only an x of exactly zero reads as centre. A kick at x -3.2 and distance 20 gives "20.0 m
    // out, 3.2 m left": the sign picks the word and abs drops it from the number.
    if (kick.x == 0.0f) {
        std::snprintf(line, sizeof line, "%.1f m out, centre", static_cast<double>(kick.distance));
    } else {
        std::snprintf(line, sizeof line, "%.1f m out, %.1f m %s", static_cast<double>(kick.distance),
                      static_cast<double>(std::abs(kick.x)), side);
    }
    return std::string(line) + (kick.wall ? " · wall" : "") + " · keeper " + std::to_string(kick.keeper);
}
} // namespace

std::string DailyChallenge::bestKey(const DailyDate& date) {
    return "daily-best-" + date.text();
}

std::optional<std::int64_t> DailyChallenge::best(engine::World& world, const DailyDate& date) {
    const auto& store = world.service<engine::StoreService>().store();
    const std::string key = bestKey(date);
    // Tells a date never finished from one finished with no goals, which a default of 0 would
    // blur.
    if (!store.has(key)) return std::nullopt;
    return store.getInt(key, 0, {0, DailyDraw::kKicks});
}

DailyChallenge::DailyChallenge() {
    // Delayed calls find their method by name, so both names must be registered before verdict can
    // invoke them.
    exposeMethod(std::string(kNextKick), [this] { nextKick(); });
    exposeMethod(std::string(kShowResult), [this] { showResult(); });
}

void DailyChallenge::onSetUp() {
    share = this;
    // A date set beforehand wins over the calendar's. From here on date holds a value, which the
    // later calls dereference unchecked.
    if (!date) date = world().service<DailyCalendar>().date();
    moments::GoalDetermine::EventFinishShoot.add<&DailyChallenge::verdict>(this);
    // The keeper takes its first level at the end of the first frame, after its own start-up.
    DemoShoot::share->initialGKLevel = kicks[0].keeper;
}

void DailyChallenge::onStart() {
    engine::Log::info("Daily challenge " + date->text());
    placeKick();
}

void DailyChallenge::onDestroyed() {
    moments::GoalDetermine::EventFinishShoot.remove<&DailyChallenge::verdict>(this);
}

void DailyChallenge::verdict(bool isGoal, Area) {
    // Counts one verdict a kick: another is dropped until placeKick clears judged_, and after the
    // last kick over() drops them all.
    if (over() || judged_) return;
    judged_ = true;
    if (isGoal) ++goals_;
    // With kick_ at 3, 4 < 5 schedules the fifth kick; at 4, 5 < 5 fails and the run ends below.
    if (kick_ + 1 < DailyDraw::kKicks) {
        invoke(kNextKick, kNextAfter);
        updateLabels();
        return;
    }
    // Makes over() true, so a late verdict or nextKick returns before it could index past the
    // array.
    kick_ = DailyDraw::kKicks;
    // Kept at the verdict, so that leaving before the panel loses nothing.
    world().service<engine::StoreService>().store().raise(bestKey(*date), goals_);
    // Stops turns asked for through DemoShoot::Reset; showResult goes to TurnReset directly, so it
    // can still put the ball back.
    DemoShoot::share->holdTurns();
    updateLabels();
    invoke(kShowResult, kNextAfter);
}

void DailyChallenge::nextKick() {
    if (over()) return;
    ++kick_;
    // The first kick doesn't pass here; its keeper level goes through initialGKLevel in onSetUp.
    GoalKeeperLevel::share->setLevel(kicks[static_cast<std::size_t>(kick_)].keeper);
    placeKick();
}

void DailyChallenge::placeKick() {
    const DailyKick& kick = kicks[static_cast<std::size_t>(kick_)];
    // The level's range, as the campaign gives it, sets how hard the ball flies from its spot.
    Shoot& shoot = *Shoot::share;
    shoot._distanceMinZ = kick.level.farthest;
    shoot._distanceMaxZ = kick.level.nearest;
    // Negating a range swaps its ends: a level from -3 to 8 across becomes -8 to 3, so the minimum
    // stays the smaller.
    shoot._distanceMinX = -kick.level.right;
    shoot._distanceMaxX = -kick.level.left;
    // Written to the field, not through IsWallKick, which would set the wall at once from the
    // ball's old position.
    DemoShoot::share->_isWallKick = kick.wall;
    judged_ = false;
    // Distance counts up from the goal line while the pitch coordinate runs negative, so 16.5 m
    // out is -16.5.
    world().service<TurnReset>().run(glm::vec2(kick.x, -kick.distance));
    updateLabels();
}

void DailyChallenge::showResult() {
    // The result stands over a settled pitch: the last ball back on its spot, where no kick is
    // taken until "Play again" (a ball left to fly on behind the panel would roll off the world).
    const DailyKick& last = kicks.back();
    world().service<TurnReset>().run(glm::vec2(last.x, -last.distance));
    Shoot::share->stopKicks();
    // Read back after verdict raised it, so an earlier, better run shows: 3 goals now against a
    // kept 4 gives "3 of 5" above "4 of 5".
    const std::optional<std::int64_t> kept = best(world(), *date);
    if (scoreText) scoreText->setText(std::to_string(goals_) + " of " + std::to_string(DailyDraw::kKicks));
    if (bestText)
        bestText->setText("Best on " + date->text() + ": " + std::to_string(kept.value_or(goals_)) + " of " +
                          std::to_string(DailyDraw::kKicks));
    if (resultPanel) resultPanel->setActive(true);
}

void DailyChallenge::updateLabels() {
    // Once the run is over kick_ is 5; the clamp keeps the label at "Kick 5 of 5" and the index
    // within the array.
    const int shown = std::min(kick_, DailyDraw::kKicks - 1);
    if (dateText) dateText->setText("Daily " + date->text());
    if (kickText) kickText->setText("Kick " + std::to_string(shown + 1) + " of " + std::to_string(DailyDraw::kKicks));
    if (goalsText) goalsText->setText("Goals " + std::to_string(goals_));
    if (spotText) spotText->setText(spotLine(kicks[static_cast<std::size_t>(shown)]));
}

// Resets no counters here: the fresh run comes from the loading object this switches on.
void DailyChallenge::playAgain() {
    if (resultPanel) resultPanel->setActive(false);
    if (againLoading) againLoading->setActive(true);
}

void DailyChallenge::menu() {
    if (resultPanel) resultPanel->setActive(false);
    if (menuLoading) menuLoading->setActive(true);
}

} // namespace game
