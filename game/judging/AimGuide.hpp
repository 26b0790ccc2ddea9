#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "game/judging/CrossingForecast.hpp"
#include "game/shared/Area.hpp"

#include <optional>

namespace engine {
class KeyValueStore;
class SceneObject;
} // namespace engine

namespace game {

// The aim guide: from the launch of the player's swipe to the verdict, a marker on the goal plane
// where the ball will cross, placed again every frame as the finger bends the flight. It is the
// player's own reading of the kick; the keeper goes on defending the tracker's straight-line point.
class AimGuide : public engine::Component {
public:
    // The player's switch: 1 on, 0 off; absent, each scene has its own default.
    static constexpr const char* kStoreKey = "aim-guide";
    static bool storedOn(const engine::KeyValueStore& store, bool byDefault);
    static void store(engine::KeyValueStore& store, bool on);

    engine::Handle<engine::SceneObject> _marker;   // shown and moved
    engine::Handle<engine::SceneObject> _endPoint; // the goal plane: its position and up axis
    bool _onByDefault = true;

    void onStart() override;
    void onDestroyed() override;
    void onAfterFrame() override;

    void kicked();
    void verdict(bool isGoal, Area area);
    void newTurn();

    bool on() const { return on_; }
    bool isShown() const;
    // Where the ball now flying will cross the goal plane; nothing when it will not.
    std::optional<glm::vec3> forecast() const;

private:
    void show(bool shown);

    bool on_ = false;
    bool tracking_ = false;
};

} // namespace game
