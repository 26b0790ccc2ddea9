/*
 * Moves players between two lists, the pool and the standing wall, and places those drawn. Each
 * setWall call first returns the former wall to the pool, then draws by the kick's angle, lines
 * the players up and announces their positions. IsWall must have been set to true beforehand,
 * otherwise setWall only hides everyone. Transparency and uniforms work on the renderer list, so
 * they reach players whether or not they stand in the wall.
 */
#include "game/wall/Wall.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/TextureLibrary.hpp"
#include "game/kick/KickModel.hpp"
#include "game/shared/Math3d.hpp"

#include <cmath>
#include <string>

namespace game {

namespace {

constexpr int kFirstShirtNumber = 2;
constexpr int kLastShirtNumber = 21;
constexpr float kBackViewAlpha = 0.4f;

void setAlpha(engine::Material& material, float alpha) {
    glm::vec4 color = material.color();
    color.a = alpha;
    material.setColor(color);
}

} // namespace

void Wall::onSetUp() {
    share = this;
    _bodies.clear();
    _isWall = false;
    SetActiveWall(false);
}

void Wall::IsWall(bool value) {
    _isWall = value;
    SetActiveWall(value);
}

void Wall::SetActiveWall(bool active) {
    for (const auto* list : {&_bodies, &_bodiesEditor}) {
        for (const auto& body : *list)
            if (body->activeInHierarchy() != active) body->setActive(active);
    }
}

// The bounds are strict and the sign is dropped: 9.9 gives 6, 10 gives 5 and -25 gives 4.
int Wall::playersForAngle(float angle) {
    const float a = std::abs(angle);
    if (a < 10.0f) return 6;
    if (a < 20.0f) return 5;
    if (a < 30.0f) return 4;
    if (a < 40.0f) return 3;
    return 2;
}

void Wall::setWall(glm::vec3 ballPosition) {
    if (!_isWall) {
        SetActiveWall(false);
        return;
    }
    // The kick's own aim yaw: 0 straight at the goal, positive with the ball on the -x side.
    const float a = KickModel::aimYawDegrees(ballPosition.x, ballPosition.z);
    const int wanted = playersForAngle(a);

    // The former wall goes back before the draw, so the whole pool is available again; everyone is
    // then hidden, so players not drawn this time do not stay on the pitch.
    _bodiesEditor.insert(_bodiesEditor.end(), _bodies.begin(), _bodies.end());
    _bodies.clear();
    for (const auto& body : _bodiesEditor)
        body->setActive(false);

    const int available = static_cast<int>(_bodiesEditor.size());
    if (available < wanted && !_warnedSmallPool) {
        _warnedSmallPool = true;
        engine::Log::warning("Wall: the pool holds " + std::to_string(available) + " players, a wall of " +
                             std::to_string(wanted) + " needs more; the wall stands with what there is.");
    }
    engine::Random& random = world().random();
    for (int i = 0; i < wanted && !_bodiesEditor.empty(); ++i) {
        // The upper bound must be exclusive, since an index equal to the size would point past the
        // last player.
        const auto pick = _bodiesEditor.begin() + random.range(0, static_cast<int>(_bodiesEditor.size()));
        // Copied before the erase, which invalidates the iterator. Removing the player from the
        // pool also keeps it from being drawn twice.
        _bodies.push_back(*pick);
        _bodiesEditor.erase(pick);
    }

    // A positive angle means the ball is on the -x side, so the left post is the near one.
    const engine::SceneObject& post = a > 0.0f ? *_poleLeft : *_poleRight;
    const glm::vec3 towardPost = Math3d::SetVectorLength(post.position() - ballPosition, 1.0f);
    glm::vec3 line{0.0f};
    // Finds where the line from ball to post crosses the wall's depth: a ball at z = -20 puts the
    // wall at z = -9.
    Math3d::LinePlaneIntersection(line, ballPosition, towardPost, {0.0f, 0.0f, 1.0f},
                                  {0.0f, 0.0f, ballPosition.z + kDistanceFromBall});
    const float step = a >= 0.0f ? kPlayerSpacing : -kPlayerSpacing;
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        engine::SceneObject& body = *_bodies[i];
        // The first player stands one step outside the crossing point, the second on it and the
        // rest inward. With line.x = -1 and step 0.5, the x values run -1.5, -1, -0.5 and so on; a
        // negative step mirrors this.
        body.setPosition({line.x - step + static_cast<float>(i) * step, 0.0f, line.z});
        body.setActive(true);
    }
    // Raised last, so listeners receive the final positions.
    EventSetWall.raise(playerPositions());
}

std::vector<glm::vec3> Wall::playerPositions() const {
    std::vector<glm::vec3> positions;
    for (const auto& body : _bodies)
        positions.push_back(body->position());
    return positions;
}

void Wall::setWallAlpha(bool isFront) {
    const float alpha = isFront ? 1.0f : kBackViewAlpha;
    for (const auto& renderer : _renderers) {
        auto& materials = renderer->materials;
        // Only the uniform changes shader; the two decals change just their alpha.
        materials[2]->setShader(isFront ? "Diffuse" : "Transparent/Diffuse");
        for (int m = 0; m < 3; ++m)
            setAlpha(*materials[static_cast<std::size_t>(m)], alpha);
    }
}

void Wall::setWallUniform(Country country) {
    auto& textures = world().service<engine::TextureLibrary>();
    engine::Random& random = world().random();
    const std::string uniform = "Uniform/UniformFootball_" + std::string(countryName(country));
    for (const auto& renderer : _renderers) {
        auto& materials = renderer->materials;
        materials[2]->setMainTexture(textures.load(uniform));
        for (int m = 0; m < 2; ++m) {
            const int number = random.rangeInclusive(kFirstShirtNumber, kLastShirtNumber);
            materials[static_cast<std::size_t>(m)]->setMainTexture(
                textures.load("Numbers/number" + std::to_string(number)));
        }
    }
}

} // namespace game
