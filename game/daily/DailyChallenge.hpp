#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/WorldSlot.hpp"
#include "game/daily/DailyDraw.hpp"
#include "game/shared/Area.hpp"

#include <optional>
#include <string>

namespace engine {
class SceneObject;
class TextLabel;
} // namespace engine

namespace game {

// The daily challenge's controller: the date's five kicks, one after another, each on its spot
// with its wall and keeper; a goal scores one. After the fifth verdict the date's best is kept
// in the store (it only rises) and the result panel follows once the last ball has been seen.
class DailyChallenge : public engine::Component {
public:
    inline static engine::WorldSlot<DailyChallenge> share;

    // Game seconds from a verdict to the next kick, or to the result panel after the last.
    static constexpr float kNextAfter = 1.5f;

    // The store key of a date's best: "daily-best-YYYY-MM-DD".
    static std::string bestKey(const DailyDate& date);
    // The best kept for a date; none before one was played to its end.
    static std::optional<std::int64_t> best(engine::World& world, const DailyDate& date);

    std::optional<DailyDate> date; // set by the builder; the calendar's otherwise
    DailyDraw::Kicks kicks{};

    engine::Handle<engine::TextLabel> dateText;
    engine::Handle<engine::TextLabel> kickText;
    engine::Handle<engine::TextLabel> goalsText;
    engine::Handle<engine::TextLabel> spotText;
    engine::Handle<engine::SceneObject> resultPanel;
    engine::Handle<engine::TextLabel> scoreText;
    engine::Handle<engine::TextLabel> bestText;
    engine::Handle<engine::SceneObject> againLoading; // loads the challenge again
    engine::Handle<engine::SceneObject> menuLoading;

    DailyChallenge();

    void onSetUp() override;
    void onStart() override;
    void onDestroyed() override;

    // The kick in play, from 0; kKicks once all are judged.
    int kick() const { return kick_; }
    int goals() const { return goals_; }
    bool over() const { return kick_ >= DailyDraw::kKicks; }

    void playAgain();
    void menu();

private:
    void verdict(bool isGoal, Area area);
    void nextKick();
    void placeKick();
    void showResult();
    void updateLabels();

    int kick_ = 0;
    int goals_ = 0;
    bool judged_ = false; // the kick in play has had its verdict
};

} // namespace game
