#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {
class Collider;
class SceneObject;
} // namespace engine

namespace headless {

// Watches, at every physics step, the ball's path since the last step against the bodies it must
// not go through: the colliders of the wall players ("Wall"), of the keeper's bones ("Player"), of
// the goal's posts and bar (those that report touches, `Pole`), and the ground ("Ground"), which
// counts as everything below its top. A ball whose centre is inside one of them anywhere along
// that path went through it or was overrun by it; a ball that crossed a body between two steps is
// caught the same way. A body placed anew since the last step (an animated limb) is met as the
// physics met it: the ball's path against where the body stood during the step, and the ball's
// centre now against where it stands now; a limb put down where the ball had been a step ago, once
// the ball had gone on, did not catch it. A kinematic ball (a replay) is placed, not flown, so its
// path is not watched.
class BodyPassWatch : public engine::Component {
public:
    enum Body { WallPlayer, Keeper, Post, Ground, BodyCount };
    static const char* bodyName(Body body);

    engine::Handle<engine::SceneObject> _ball;

    void onStart() override;
    void onPhysicsStep() override;

    // Forgets the ball's last position: it was put on a new spot, it did not fly there.
    void restart();

    // How often the ball's centre came inside a body of each kind (one count per stay inside).
    int entries(Body body) const { return entries_[body]; }
    // The nearest the ball's centre came to a body's surface (m; negative: inside).
    float closest(Body body) const { return closest_[body]; }
    // How far into a body of each kind the ball's centre came, as a share of the way from that
    // body's surface to its middle (0: never inside; 1: at its middle; past 0.5 it was more
    // through than touching).
    float deepestShare(Body body) const { return deepestShare_[body]; }
    // Where the first few entries happened.
    const std::vector<std::string>& faults() const { return faults_; }
    // Entries into any body, and where the latest one happened.
    int totalEntries() const;
    const std::string& lastFault() const { return lastFault_; }

private:
    struct Watched {
        engine::Handle<engine::Collider> collider;
        Body body;
        bool below; // the half-space under the collider's top, not the collider itself
        // Its object's placement at the last step, when it was watched then.
        bool watchedThen = false;
        glm::vec3 wasAt{0.0f};
        glm::quat wasTurned{1.0f, 0.0f, 0.0f, 0.0f};
    };
    std::vector<Watched> bodies_;
    glm::vec3 previous_{0.0f};
    bool hasPrevious_ = false;
    std::array<bool, BodyCount> inside_{};
    std::array<int, BodyCount> entries_{};
    std::array<float, BodyCount> closest_{1e9f, 1e9f, 1e9f, 1e9f};
    std::array<float, BodyCount> deepestShare_{};
    std::vector<std::string> faults_;
    std::string lastFault_;
};

} // namespace headless
