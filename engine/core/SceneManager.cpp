#include "engine/core/SceneManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"

#include <algorithm>

namespace engine {

void SceneManager::registerScene(int index, std::string name, Builder builder,
                                 std::vector<PreparationStep> preparation) {
    infos_.push_back({index, std::move(name)});
    builders_.push_back(std::move(builder));
    preparations_.push_back(std::move(preparation));
}

const SceneManager::SceneInfo* SceneManager::info(int index) const {
    for (const auto& i : infos_)
        if (i.index == index) return &i;
    return nullptr;
}

std::optional<int> SceneManager::indexOf(std::string_view name) const {
    for (const auto& i : infos_)
        if (i.name == name) return i.index;
    return std::nullopt;
}

bool SceneManager::load(int index) {
    if (!info(index)) {
        Log::error("Scene with build index " + std::to_string(index) + " is not registered.");
        return false;
    }
    pending_ = index;
    return true;
}

bool SceneManager::load(std::string_view name) {
    const auto index = indexOf(name);
    if (!index) {
        Log::error("Scene '" + std::string(name) + "' is not registered.");
        return false;
    }
    return load(*index);
}

bool SceneManager::reload() {
    return active_ && load(active_->index);
}

std::shared_ptr<AsyncSceneLoad> SceneManager::loadAsync(int index) {
    if (!info(index)) {
        Log::error("Scene with build index " + std::to_string(index) + " is not registered.");
        return nullptr;
    }
    auto op = std::make_shared<AsyncSceneLoad>();
    op->index_ = index;
    asyncLoads_.push_back(op);
    return op;
}

bool SceneManager::activateNow(int index, const std::function<void(World&)>& beforeSetUp) {
    const SceneInfo* scene = info(index);
    if (!scene) return false;
    const SceneInfo chosen = *scene;
    // A scene is built, and its set-up runs, in its world.
    world_.makeCurrent();
    const std::size_t at = static_cast<std::size_t>(scene - infos_.data());
    world_.destroyAllExceptKept();
    world_.beginSetUpBatch();
    builders_[at](world_);
    if (beforeSetUp) beforeSetUp(world_);
    world_.endSetUpBatch();
    active_ = chosen;
    sceneActivated.raise(chosen);
    return true;
}

// One preparation step a frame; a scene with none is prepared in its first frame.
void SceneManager::advance(AsyncSceneLoad& op) {
    const SceneInfo* scene = info(op.index_);
    const auto& steps = preparations_[static_cast<std::size_t>(scene - infos_.data())];
    if (op.stepsDone_ < steps.size()) steps[op.stepsDone_](world_);
    const std::size_t total = std::max<std::size_t>(steps.size(), 1);
    op.stepsDone_ = std::min(op.stepsDone_ + 1, total);
    op.progress_ = op.stepsDone_ == total ? 0.9f : 0.9f * static_cast<float>(op.stepsDone_) / static_cast<float>(total);
}

void SceneManager::endFrame() {
    // A held load that nobody holds any more (its loader went with its panel or its scene) can
    // never be let in: it stops.
    std::erase_if(asyncLoads_, [](const auto& op) { return !op->allowSceneActivation && op.use_count() == 1; });
    for (auto& op : asyncLoads_) {
        // A load whose activation is not held back switches in the frame its preparation ends.
        if (op->progress_ < 0.9f) advance(*op);
        if (op->progress_ >= 0.9f && op->allowSceneActivation && !pending_) {
            pending_ = op->index_;
            op->progress_ = 1.0f;
            op->done_ = true;
        }
    }
    std::erase_if(asyncLoads_, [](const auto& op) { return op->done_; });
    if (pending_) {
        const int index = *pending_;
        pending_.reset();
        activateNow(index);
    }
}

} // namespace engine
