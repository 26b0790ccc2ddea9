#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace game {
class ResultFeedback;
}

namespace scenes {

// The verdict banner ("ResultBannerLabel") at the top centre, under the scene bar, and for a scene
// that keeps score the score line ("ScoreLineLabel") above it, led by `scorer` ("Goals", "CPU
// goals"); an empty `scorer` keeps no score.
game::ResultFeedback& buildResultFeedback(engine::World& world, std::string_view scorer);

} // namespace scenes
