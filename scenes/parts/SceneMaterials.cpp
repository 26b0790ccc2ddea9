#include "scenes/parts/SceneMaterials.hpp"

#include "engine/core/World.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/TextureLibrary.hpp"

namespace scenes {

std::shared_ptr<engine::Material> makeMaterial(engine::World& world, std::string shader, glm::vec4 color,
                                               std::string_view texturePath) {
    auto material = std::make_shared<engine::Material>(std::move(shader));
    material->setColor(color);
    if (!texturePath.empty()) material->setMainTexture(world.service<engine::TextureLibrary>().load(texturePath));
    return material;
}

} // namespace scenes
