#include "scenes/parts/ResultFeedbackBuilder.hpp"

#include "engine/core/World.hpp"
#include "game/feedback/ResultFeedback.hpp"
#include "game/keeper/GoalKeeperLevel.hpp"
#include "scenes/data/Describe.hpp"
#include "scenes/data/Descriptions.hpp"
#include "scenes/parts/PanelWidgets.hpp"

#include <string>

namespace scenes {

namespace {
// A banner held longer than this would outlast any turn.
constexpr double kLongestBanner = 60.0;
} // namespace

game::ResultFeedback& buildResultFeedback(engine::World& world, const FeedbackSetup& setup) {
    using game::ResultFeedback;
    auto& object = world.createObject("ResultFeedback");
    auto& feedback = object.addComponent<ResultFeedback>();
    const auto centre = engine::TextAlignment::MiddleCenter;
    auto& banner = addLabel(world, object, "ResultBannerLabel", kTopCentre, {0, -168}, {600, 72}, "", centre);
    banner.fontSize = 56;
    feedback._banner = &banner;
    if (setup.computerKicks)
        feedback._playerKeeps = [] {
            const game::GoalKeeperLevel* keeper = game::GoalKeeperLevel::share.get();
            return keeper && !keeper->isAIControl();
        };
    feedback._countSaves = setup.saves;
    if (!setup.scorer.empty() || setup.saves) {
        feedback._scorer = std::string(setup.scorer);
        feedback._scoreLine =
            &addLabel(world, object, "ScoreLineLabel", kTopCentre, {0, -124}, {420, 34}, feedback.scoreText(), centre);
        feedback._scoreLine->fontSize = 26;
    }
    world.service<Descriptions>().add(
        Describe<ResultFeedback>(feedback, "ResultFeedback")
            .field("_bannerTime", &ResultFeedback::_bannerTime, ValueSpec::between(0.0, kLongestBanner)));
    return feedback;
}

} // namespace scenes
