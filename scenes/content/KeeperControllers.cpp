/*
 * Builds the two animator controllers of a level from its dive design. KeeperClips supplies the
 * clips, blend trees place them by direction, distance and height, and two builders wire them into
 * states. The dive trees of keeper and clone come from one helper with the same distances, so
 * their points match and just the clip made at each point differs.
 */
#include "scenes/content/KeeperControllers.hpp"

#include "engine/anim/AnimatorControllerBuilder.hpp"
#include "engine/anim/BlendTree.hpp"
#include "scenes/content/KeeperClips.hpp"

namespace scenes {

namespace {

using Side = KeeperSkeleton::Side;
using Mode = engine::AnimatorConditionMode;
using Transition = engine::AnimatorControllerBuilder::Transition;

// Used for getting up alone; the dives take their distances from KeeperClips::distances(), which
// may hold a point between the two.
constexpr float kDistances[] = {0.0f, 1.0f};
constexpr float kHeights[] = {0.0f, 0.5f, 1.0f};

// "direction" 1 is a ball toward +x, the keeper's left.
float directionOf(Side side) {
    return side == Side::Left ? 1.0f : 0.0f;
}

// Adds a clip for each mix of side, distance and height: three distances give 2 * 3 * 3 = 18
// children. The position's components must keep the order of the parameter names.
template <class MakeClip>
std::shared_ptr<engine::BlendTree> diveTree(const std::vector<float>& distances, MakeClip make) {
    auto tree = std::make_shared<engine::BlendTree>(std::vector<std::string>{"direction", "distance", "height"});
    for (Side side : {Side::Right, Side::Left})
        for (float distance : distances)
            for (float height : kHeights)
                tree->addChild(make(side, distance, height), glm::vec3(directionOf(side), distance, height));
    return tree;
}

engine::AnimatorControllerBuilder& addParameters(engine::AnimatorControllerBuilder& b) {
    // "direction" starts midway between right (0) and left (1). The trees refer to these
    // parameters by name, so both controllers declare them.
    return b.addFloat("direction", 0.5f).addFloat("distance").addFloat("height");
}

Transition whenMove(const char* to, int move) {
    return {.to = to, .conditions = {{"move", Mode::Equals, static_cast<float>(move)}}, .duration = 0.1f};
}

} // namespace

KeeperControllers KeeperControllers::build(const game::KeeperDive& dive) {
    const KeeperClips clips(dive);

    auto save = diveTree(clips.distances(), [&](Side s, float d, float h) { return clips.dive(s, d, h); });
    auto catches = std::make_shared<engine::BlendTree>(std::vector<std::string>{"height"});
    for (float height : kHeights)
        catches->addChild(clips.catchBall(height), height);
    auto getUp = std::make_shared<engine::BlendTree>(std::vector<std::string>{"direction", "distance"});
    for (Side side : {Side::Right, Side::Left})
        for (float distance : kDistances)
            getUp->addChild(clips.getUp(side, distance), glm::vec2(directionOf(side), distance));

    engine::AnimatorControllerBuilder keeper;
    addParameters(keeper).addInteger("move");
    keeper.addState("idle", KeeperClips::idle())
        .addState("move left", KeeperClips::move(Side::Left))
        .addState("move right", KeeperClips::move(Side::Right))
        .addState("save", save)
        .addState("save center", catches)
        .addState("get up", getUp);
    // Left and right also lead straight to each other, so a reversal from -1 to 1 needs no stop in
    // "idle".
    keeper.addTransition("idle", whenMove("move left", -1)).addTransition("idle", whenMove("move right", 1));
    keeper.addTransition("move left", whenMove("idle", 0)).addTransition("move left", whenMove("move right", 1));
    keeper.addTransition("move right", whenMove("idle", 0)).addTransition("move right", whenMove("move left", -1));
    // Neither save has a condition for leaving, just the exit time. No transition added here leads
    // into them.
    keeper.addTransition("save", {.to = "get up", .exitTime = 1.0f, .duration = 0.25f});
    keeper.addTransition("save center", {.to = "get up", .exitTime = 1.0f, .duration = 0.25f});
    keeper.addTransition("get up", {.to = "idle", .exitTime = 1.0f});

    engine::AnimatorControllerBuilder clone;
    addParameters(clone).addState(
        "save", diveTree(clips.distances(), [&](Side s, float d, float h) { return clips.diveReach(s, d, h); }));

    return {keeper.build(), clone.build()};
}

} // namespace scenes
