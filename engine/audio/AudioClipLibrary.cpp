#include "engine/audio/AudioClipLibrary.hpp"

#include "engine/core/World.hpp"

namespace engine {

std::shared_ptr<const AudioClip> AudioClipLibrary::load(std::string_view path) {
    std::string key(path);
    if (auto found = loaded_.find(key); found != loaded_.end()) return found->second;
    const auto file = world_.resources().find(path, ".wav");
    if (!file) return nullptr;
    std::shared_ptr<const AudioClip> clip = AudioClip::fromWavFile(key, *file);
    if (clip) loaded_.emplace(std::move(key), clip);
    return clip;
}

} // namespace engine
