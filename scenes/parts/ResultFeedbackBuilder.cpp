/*
 * Assembles a scene's result feedback on one object: the verdict banner, a score line if the setup
 * asks for one, and the share button with its code panel. The feedback component is created first,
 * then each widget is built and handed to it, so the setup's choices must be stored before
 * anything asks the component for text. The finished component is offered to the world's
 * descriptions and returned to the caller.
 */
#include "scenes/parts/ResultFeedbackBuilder.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/FillImage.hpp"
#include "game/feedback/ResultFeedback.hpp"
#include "game/feedback/SharePanel.hpp"
#include "game/keeper/GoalKeeperLevel.hpp"
#include "scenes/data/Describe.hpp"
#include "scenes/data/Descriptions.hpp"
#include "scenes/parts/PanelWidgets.hpp"

#include <string>

namespace scenes {

namespace {
// A banner held longer than this would outlast any turn.
constexpr double kLongestBanner = 60.0;
// Anchors are fractions of the screen: x 1 is the right edge, so the share button's offset of -12
// moves it inward.
constexpr glm::vec2 kRightMiddle{1.0f, 0.5f};
constexpr glm::vec2 kMiddle{0.5f, 0.5f};

// "Share" at the right edge, clear of the ball and the swipe up from it; the code over the
// middle of the pitch on a dark backdrop, readable over grass and stands alike.
void buildSharePanel(engine::World& world, engine::SceneObject& parent) {
    auto& share = parent.addComponent<game::SharePanel>();
    auto& button =
        addWidget<engine::Button>(world, parent, "ShareButton", kRightMiddle, {-12, 120}, {120, 52}, "Share");
    share._button = &button;
    auto& backdrop = addWidget<engine::FillImage>(world, parent, "ShareCodePanel", kMiddle, {0, -40}, {624, 260});
    backdrop.color = {0.05f, 0.07f, 0.1f, 0.85f};
    backdrop.roundEnds = false;
    // The label hangs under the backdrop, so this one object stands for both. With equal anchors
    // and offsets the 608 by 248 text leaves a margin of 8 at each side of the 624 by 260
    // backdrop, and 6 above and below.
    share._codePanel = &backdrop.sceneObject();
    auto& code = addLabel(world, backdrop.sceneObject(), "ShareCodeLabel", kMiddle, {0, -40}, {608, 248}, "",
                          engine::TextAlignment::MiddleCenter);
    code.fontSize = 20;
    share._code = &code;
}
} // namespace

game::ResultFeedback& buildResultFeedback(engine::World& world, const FeedbackSetup& setup) {
    using game::ResultFeedback;
    auto& object = world.createObject("ResultFeedback");
    auto& feedback = object.addComponent<ResultFeedback>();
    const auto centre = engine::TextAlignment::MiddleCenter;
    auto& banner = addLabel(world, object, "ResultBannerLabel", kTopCentre, {0, -168}, {600, 72}, "", centre);
    banner.fontSize = 56;
    feedback._banner = &banner;
    // The shared keeper is looked up at each call, not captured now, so the answer follows
    // whichever keeper is shared then and whether the AI controls it. With no keeper the answer is
    // false.
    if (setup.computerKicks)
        feedback._playerKeeps = [] {
            const game::GoalKeeperLevel* keeper = game::GoalKeeperLevel::share.get();
            return keeper && !keeper->isAIControl();
        };
    feedback._countSaves = setup.saves;
    // Either setting is enough for a score line: saves with an empty scorer still builds one. The
    // scorer is copied into a string because the setup only views its text.
    if (!setup.scorer.empty() || setup.saves) {
        feedback._scorer = std::string(setup.scorer);
        // The first text comes from scoreText(), so the scorer and the saves flag are set above
        // this call.
        feedback._scoreLine =
            &addLabel(world, object, "ScoreLineLabel", kTopCentre, {0, -124}, {420, 34}, feedback.scoreText(), centre);
        feedback._scoreLine->fontSize = 26;
    }
    buildSharePanel(world, object);
    world.service<Descriptions>().add(
        Describe<ResultFeedback>(feedback, "ResultFeedback")
            .field("_bannerTime", &ResultFeedback::_bannerTime, ValueSpec::between(0.0, kLongestBanner)));
    return feedback;
}

} // namespace scenes
