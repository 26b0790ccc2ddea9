#include "engine/render/TextureLibrary.hpp"

#include "engine/core/World.hpp"

namespace engine {

std::shared_ptr<Texture> TextureLibrary::load(std::string_view path) {
    std::string key(path);
    if (auto found = loaded_.find(key); found != loaded_.end()) return found->second;
    const auto file = world_.resources().find(path, ".png");
    if (!file) return nullptr;
    auto texture = Texture::fromImageFile(key, *file);
    if (texture) loaded_.emplace(std::move(key), texture);
    return texture;
}

} // namespace engine
