#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace game {
class ResultFeedback;
}

namespace scenes {

// What a scene's feedback keeps and for whom it speaks.
struct FeedbackSetup {
    // The score line's first word, led by whose goals ("Goals", "CPU goals"); empty (and no
    // `saves`): the scene keeps no score line.
    std::string_view scorer = {};
    bool saves = false;         // the line counts the player's saves in goal: "Saves 3 / 5"
    bool computerKicks = false; // against a keeper the player walks, the banner speaks for the keeper
};

// The verdict banner ("ResultBannerLabel") at the top centre, under the scene bar, and for a scene
// that keeps score the score line ("ScoreLineLabel") above it.
game::ResultFeedback& buildResultFeedback(engine::World& world, const FeedbackSetup& setup);

} // namespace scenes
