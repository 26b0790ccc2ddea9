#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Texture;

// How a surface is drawn: a shader by name, named colours and a main texture. Renderers hold
// materials through shared pointers, so a change to one shows on every renderer sharing it.
class Material {
public:
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kLastOpaqueQueue = 2500;
    static constexpr int kTransparentQueue = 3000;
    // From here on surfaces draw after every other one and over it, hidden by nothing.
    static constexpr int kOverlayQueue = 4000;
    static constexpr std::string_view kMainColor = "_Color";
    // For surfaces whose texture is laid across them in world units: one repeat's width and
    // height in metres, as x and y.
    static constexpr std::string_view kTileMetres = "_TileMetres";

    explicit Material(std::string shader = "Diffuse");

    const std::string& shader() const { return shader_; }
    void setShader(std::string shader) { shader_ = std::move(shader); }

    // The main colour, "_Color"; white until set.
    glm::vec4 color() const { return color(kMainColor); }
    void setColor(glm::vec4 color) { setColor(kMainColor, color); }

    bool hasColor(std::string_view name) const;
    // Transparent black for a colour the material does not have.
    glm::vec4 color(std::string_view name) const;
    void setColor(std::string_view name, glm::vec4 color);

    // May be null: the surface is drawn with its colour alone.
    const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }
    void setMainTexture(std::shared_ptr<Texture> texture) { mainTexture_ = std::move(texture); }

    // Draw order: the shader's unless set. Shaders under "Transparent/" and "Particles/" draw in
    // the transparent queue, after every opaque surface, and blend.
    int renderQueue() const;
    void setRenderQueue(int queue) { renderQueue_ = queue; }
    bool isTransparent() const { return renderQueue() > kLastOpaqueQueue; }
    bool isOverlay() const { return renderQueue() >= kOverlayQueue; }

private:
    std::string shader_;
    std::vector<std::pair<std::string, glm::vec4>> colors_;
    std::shared_ptr<Texture> mainTexture_;
    int renderQueue_ = -1; // -1: from the shader
};

} // namespace engine
