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

// A load that runs over several frames: one of the scene's preparation steps a frame, progress
// climbing with them to 0.9 and holding there while activation is held back; once allowed, the
// scene activates at the end of that frame and progress is 1. Not held back, it activates at the
// end of the frame that finished its preparation.
class AsyncSceneLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    int index_ = 0;
    std::size_t stepsDone_ = 0;
    float progress_ = 0.0f;
    bool done_ = false;
};

// Scenes by build index and name, each made by a builder. Loads replace the current scene at the
// end of the frame: its objects are destroyed with their hooks (those kept across loads stay),
// then the builder runs and all its components are set up together. A scene may also name the
// work that can be done before it replaces the current one (decoding its sounds and images,
// reading its data): an asynchronous load runs those steps one a frame behind the current scene,
// so that the build itself only assembles.
class SceneManager : public WorldService {
public:
    using Builder = std::function<void(World&)>;
    // Work on the world's services only (asset caches, data): the current scene still runs.
    using PreparationStep = std::function<void(World&)>;
    struct SceneInfo {
        int index;
        std::string name;
    };

    explicit SceneManager(World& world) : world_(world) {}
    World& world() const { return world_; }

    int order() const override { return 100; }
    void endFrame() override;

    void registerScene(int index, std::string name, Builder builder, std::vector<PreparationStep> preparation = {});
    bool isRegistered(int index) const { return info(index) != nullptr; }
    std::optional<int> indexOf(std::string_view name) const;
    const std::vector<SceneInfo>& registered() const { return infos_; }

    // Replaced at the end of the frame. False when no such scene is registered.
    bool load(int index);
    bool load(std::string_view name);
    bool reload();
    // Null, with the error logged, when no such scene is registered.
    std::shared_ptr<AsyncSceneLoad> loadAsync(int index);

    // Builds a scene at once; for start-up before the first frame and for tests. `beforeSetUp`
    // runs after the builder and before any component is set up (scene data is applied there).
    bool activateNow(int index, const std::function<void(World&)>& beforeSetUp = {});

    std::optional<SceneInfo> activeScene() const { return active_; }

    // Raised after a scene has been built and set up.
    Event<const SceneInfo&> sceneActivated;

private:
    const SceneInfo* info(int index) const;
    void advance(AsyncSceneLoad& op);

    World& world_;
    std::vector<SceneInfo> infos_;
    std::vector<Builder> builders_;
    std::vector<std::vector<PreparationStep>> preparations_;
    std::optional<SceneInfo> active_;
    std::optional<int> pending_;
    std::vector<std::shared_ptr<AsyncSceneLoad>> asyncLoads_;
};

} // namespace engine
