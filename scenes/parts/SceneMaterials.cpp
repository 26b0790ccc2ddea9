/*
 * Makes shared materials from a shader name, a colour and an optional texture, with variants for
 * tiled surfaces and for markers drawn over the scene. Both variants go through makeMaterial and
 * then adjust what it returns.
 */
#include "scenes/parts/SceneMaterials.hpp"

#include "engine/core/World.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TextureLibrary.hpp"

namespace scenes {

std::shared_ptr<engine::Material> makeMaterial(engine::World& world, std::string shader, glm::vec4 color,
                                               std::string_view texturePath) {
    auto material = std::make_shared<engine::Material>(std::move(shader));
    material->setColor(color);
    if (!texturePath.empty()) material->setMainTexture(world.service<engine::TextureLibrary>().load(texturePath));
    return material;
}

std::shared_ptr<engine::Material> makeTiledMaterial(engine::World& world, std::string shader, glm::vec4 color,
                                                    std::string_view texturePath, glm::vec2 tileMetres) {
    auto material = makeMaterial(world, std::move(shader), color, texturePath);
    // The main texture can be null, for one when the path is empty; the tile size below is set
    // regardless.
    if (const auto& texture = material->mainTexture()) texture->setTiles(true);
    // The size travels in a colour slot: tiles of 2 by 3 metres become (2, 3, 0, 0).
    material->setColor(engine::Material::kTileMetres, glm::vec4(tileMetres, 0.0f, 0.0f));
    return material;
}

std::vector<std::shared_ptr<engine::Material>> makeOverlayRing(engine::World& world, glm::vec4 core, glm::vec4 glow) {
    auto flat = makeMaterial(world, "Shadow", core);
    auto ring = makeMaterial(world, "Particles/Additive", {1.0f, 1.0f, 1.0f, 1.0f});
    // The ring's main colour stays white; the glow goes into the tint.
    ring->setColor("_TintColor", glow);
    for (const auto& material : {flat, ring})
        material->setRenderQueue(engine::Material::kOverlayQueue);
    // The flat layer comes first, the ring second.
    return {flat, ring};
}

} // namespace scenes
