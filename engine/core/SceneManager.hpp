#pragma once

#include "engine/core/Event.hpp"
#include "engine/core/WorldService.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// A load that runs over several frames. Progress climbs to 0.9 and holds there while activation
// is held back; once allowed, the scene activates at the end of that frame and progress is 1.
class AsyncSceneLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    int index_ = 0;
    float progress_ = 0.0f;
    bool done_ = false;
};

// Scenes by build index and name, each made by a builder. Loads replace the current scene at the
// end of the frame: its objects are destroyed with their hooks (those kept across loads stay),
// then the builder runs and all its components are set up together.
class SceneManager : public WorldService {
public:
    using Builder = std::function<void(World&)>;
    struct SceneInfo {
        int index;
        std::string name;
    };

    explicit SceneManager(World& world) : world_(world) {}

    int order() const override { return 100; }
    void endFrame() override;

    void registerScene(int index, std::string name, Builder builder);
    std::optional<int> indexOf(std::string_view name) const;
    const std::vector<SceneInfo>& registered() const { return infos_; }

    // Replaced at the end of the frame. False when no such scene is registered.
    bool load(int index);
    bool load(std::string_view name);
    bool reload();
    std::shared_ptr<AsyncSceneLoad> loadAsync(int index);

    // Builds a scene at once; for start-up before the first frame and for tests. `beforeSetUp`
    // runs after the builder and before any component is set up (scene data is applied there).
    bool activateNow(int index, const std::function<void(World&)>& beforeSetUp = {});

    std::optional<SceneInfo> activeScene() const { return active_; }

    // Raised after a scene has been built and set up.
    Event<const SceneInfo&> sceneActivated;

    // Frames an asynchronous load takes to reach 0.9.
    int asyncLoadFrames = 3;

private:
    const SceneInfo* info(int index) const;

    World& world_;
    std::vector<SceneInfo> infos_;
    std::vector<Builder> builders_;
    std::optional<SceneInfo> active_;
    std::optional<int> pending_;
    std::vector<std::shared_ptr<AsyncSceneLoad>> asyncLoads_;
};

} // namespace engine
