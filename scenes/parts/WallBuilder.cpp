#include "scenes/parts/WallBuilder.hpp"

#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/PhysicsLayers.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/kick/Shoot.hpp"
#include "game/shared/Country.hpp"
#include "game/wall/Wall.hpp"
#include "scenes/content/KeeperPose.hpp"
#include "scenes/data/Describe.hpp"
#include "scenes/data/Descriptions.hpp"
#include "scenes/parts/GoalBuilder.hpp"
#include "scenes/parts/SceneMaterials.hpp"

#include <array>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <numbers>
#include <string>

namespace scenes {

namespace {

using S = KeeperSkeleton;
using K = engine::ColliderShape::Kind;
using UvMap = std::function<glm::vec2(glm::vec2)>;

constexpr int kPoolSize = 6;
// The numbers the pool wears until a uniform is chosen, front and back alike.
constexpr std::array<int, kPoolSize> kNumbers{4, 5, 6, 8, 10, 14};
constexpr game::Country kFirstUniform = game::Country::Spain;
// Where the pool stands before the first wall: a wall for a central kick from 22 m.
constexpr float kParkedZ = -11.0f;
const glm::vec3 kFacingTheKicker{0.0f, 180.0f, 0.0f};
// Shoulder to shoulder with a 0.5 m step, so no ball slips between two players.
const glm::vec3 kBodySize{0.48f, 1.84f, 0.3f};

// Standing upright, upper arms drawn in and elbows bent so the hands cover the groin.
KeeperPose wallStance() {
    KeeperPose p;
    p.leftArm = {-15.0f, 0.0f, 40.0f};
    p.rightArm = p.leftArm;
    return p;
}

// The uniform texture: the shirt in the top 256 of its 320 rows, under it four flat swatches
// side by side (shorts, socks, skin, boots). Texture v runs up from the bottom row.
constexpr float kShirtBottom = 64.0f / 320.0f;
enum class Swatch { Shorts, Socks, Skin, Boots };

UvMap swatch(Swatch s) {
    const glm::vec2 centre{(static_cast<float>(s) + 0.5f) / 4.0f, 0.5f * kShirtBottom};
    return [centre](glm::vec2) { return centre; };
}

// Shirt rows from `top` to `bottom` (0 the collar, 256 the hem) over the piece's height.
float shirtRow(float v, float top, float bottom) {
    const float row = bottom + (top - bottom) * v;
    return 1.0f - row / 320.0f;
}

// Around the torso the shirt's front is the texture's width once, the back the same mirrored,
// so the collar and the pattern meet at the sides without a seam. Needs lathe columns at the
// quarter turns, which any segment count divisible by four gives.
glm::vec2 torso(glm::vec2 uv) {
    float u;
    if (uv.x <= 0.25f) {
        u = 0.5f + 2.0f * uv.x;
    } else if (uv.x <= 0.75f) {
        u = 1.5f - 2.0f * uv.x;
    } else {
        u = 2.0f * uv.x - 1.5f;
    }
    return {u, shirtRow(uv.y, 0.0f, 256.0f)};
}

glm::vec2 sleeve(glm::vec2 uv) {
    return {uv.x, shirtRow(uv.y, 130.0f, 230.0f)};
}

// One piece of the figure on a bone: its shape, placement in the bone's frame and texture map.
struct Piece {
    S::Bone bone;
    K shape;
    glm::vec3 center;
    glm::vec3 size; // capsule: (radius, height, 0); sphere: (radius, 0, 0); box: full size
    bool alongX;    // a capsule lying across the bone
    glm::vec3 scale;
    UvMap uv;
};

const glm::vec3 kOne{1.0f};

std::vector<Piece> pieces() {
    const UvMap shorts = swatch(Swatch::Shorts);
    const UvMap socks = swatch(Swatch::Socks);
    const UvMap skin = swatch(Swatch::Skin);
    // Hair in the boots' near-black.
    const UvMap dark = swatch(Swatch::Boots);
    std::vector<Piece> list{
        {S::Hips, K::Capsule, {0.0f, 0.0f, 0.0f}, {0.15f, 0.42f, 0.0f}, true, kOne, shorts},
        {S::Chest, K::Capsule, {0.0f, 0.0f, 0.0f}, {0.18f, 0.62f, 0.0f}, false, {1.0f, 1.0f, 0.72f}, torso},
        {S::Head, K::Sphere, {0.0f, 0.1f, 0.0f}, {0.11f, 0.0f, 0.0f}, false, kOne, skin},
        {S::Head, K::Sphere, {0.0f, 0.135f, -0.03f}, {0.112f, 0.0f, 0.0f}, false, kOne, dark},
    };
    for (S::Side side : {S::Side::Left, S::Side::Right}) {
        const bool left = side == S::Side::Left;
        list.push_back(
            {S::upperArm(side), K::Capsule, {0.0f, -0.15f, 0.0f}, {0.065f, 0.36f, 0.0f}, false, kOne, sleeve});
        list.push_back({S::forearm(side), K::Capsule, {0.0f, -0.135f, 0.0f}, {0.05f, 0.32f, 0.0f}, false, kOne, skin});
        list.push_back(
            {S::hand(side), K::Sphere, {0.0f, -0.06f, 0.0f}, {0.05f, 0.0f, 0.0f}, false, {0.8f, 1.2f, 0.6f}, skin});
        list.push_back({left ? S::LeftUpLeg : S::RightUpLeg,
                        K::Capsule,
                        {0.0f, -0.22f, 0.0f},
                        {0.09f, 0.48f, 0.0f},
                        false,
                        kOne,
                        shorts});
        list.push_back({left ? S::LeftLeg : S::RightLeg,
                        K::Capsule,
                        {0.0f, -0.21f, 0.0f},
                        {0.065f, 0.46f, 0.0f},
                        false,
                        kOne,
                        socks});
        list.push_back({left ? S::LeftFoot : S::RightFoot,
                        K::Box,
                        {0.0f, -0.04f, 0.07f},
                        {0.11f, 0.08f, 0.26f},
                        false,
                        kOne,
                        swatch(Swatch::Boots)});
    }
    return list;
}

// Each bone's frame in the figure's own frame, parents first as the skeleton lists them.
std::array<glm::mat4, S::BoneCount> boneFrames(const KeeperPose& pose) {
    std::array<glm::mat4, S::BoneCount> frames{};
    for (int b = 0; b < S::BoneCount; ++b) {
        const auto bone = static_cast<S::Bone>(b);
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), bone == S::Hips ? pose.hips : S::restOffset(bone)) *
                                glm::mat4_cast(pose.rotation(bone));
        const S::Bone up = S::parent(bone);
        frames[static_cast<std::size_t>(b)] = up == S::BoneCount ? local : frames[up] * local;
    }
    return frames;
}

// The vertices and triangles of one sub-mesh of the figure.
struct Part {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;

    void append(const engine::Mesh& mesh, const glm::mat4& placement, const UvMap& uv) {
        const auto first = static_cast<std::uint32_t>(positions.size());
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
        for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
            positions.push_back(glm::vec3(placement * glm::vec4(mesh.positions()[i], 1.0f)));
            normals.push_back(glm::normalize(normalMatrix * mesh.normals()[i]));
            uvs.push_back(uv(mesh.uvs()[i]));
        }
        for (std::uint32_t index : mesh.indices())
            indices.push_back(first + index);
    }

    // A number decal hugging the torso: a strip of the torso's cylinder a little outside it,
    // centred on the turn `around` (0 the front, 0.5 the back) and `height` above the chest bone.
    void decal(const glm::mat4& torsoPlacement, float radius, float around, float height, glm::vec2 size) {
        constexpr int columns = 8;
        const float halfTurn = 0.5f * size.x / (2.0f * std::numbers::pi_v<float> * radius);
        const auto first = static_cast<std::uint32_t>(positions.size());
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(torsoPlacement)));
        for (int row = 0; row < 2; ++row) {
            const float y = height + (static_cast<float>(row) - 0.5f) * size.y;
            for (int i = 0; i <= columns; ++i) {
                const float t = static_cast<float>(i) / columns;
                const float turn = 2.0f * std::numbers::pi_v<float> * (around - halfTurn + 2.0f * halfTurn * t);
                const glm::vec3 out{-std::sin(turn), 0.0f, std::cos(turn)};
                positions.push_back(
                    glm::vec3(torsoPlacement * glm::vec4(out * radius + glm::vec3(0.0f, y, 0.0f), 1.0f)));
                normals.push_back(glm::normalize(normalMatrix * out));
                uvs.push_back({t, static_cast<float>(row)});
            }
        }
        for (std::uint32_t i = 0; i < columns; ++i) {
            const std::uint32_t a = first + i, b = a + 1, c = a + columns + 2, d = a + columns + 1;
            indices.insert(indices.end(), {a, d, c, a, c, b});
        }
    }
};

std::shared_ptr<engine::Mesh> shapeMesh(const Piece& piece) {
    switch (piece.shape) {
    case K::Capsule:
        return engine::Mesh::capsule(piece.size.x, piece.size.y, 16, 4);
    case K::Sphere:
        return engine::Mesh::sphere(piece.size.x, 16, 10);
    case K::Box:
    case K::Cylinder:
        break;
    }
    return engine::Mesh::box(piece.size);
}

// The whole standing figure as one mesh: sub-mesh 0 the back number, 1 the front number, 2 the
// body in the uniform.
std::shared_ptr<engine::Mesh> figureMesh() {
    const auto frames = boneFrames(wallStance());
    std::array<Part, 3> parts;
    glm::mat4 torsoPlacement{1.0f};
    float torsoRadius = 0.0f;
    for (const Piece& piece : pieces()) {
        glm::mat4 placement = frames[piece.bone] * glm::translate(glm::mat4(1.0f), piece.center);
        if (piece.alongX) placement = glm::rotate(placement, 0.5f * std::numbers::pi_v<float>, {0.0f, 0.0f, 1.0f});
        placement = glm::scale(placement, piece.scale);
        if (piece.bone == S::Chest) torsoPlacement = placement, torsoRadius = piece.size.x;
        parts[2].append(*shapeMesh(piece), placement, piece.uv);
    }
    const float decalRadius = torsoRadius + 0.005f;
    parts[0].decal(torsoPlacement, decalRadius, 0.5f, 0.02f, {0.22f, 0.22f});
    parts[1].decal(torsoPlacement, decalRadius, 0.0f, 0.06f, {0.11f, 0.11f});

    Part all;
    std::vector<engine::Mesh::SubMesh> subMeshes;
    for (const Part& part : parts) {
        const auto offset = static_cast<std::uint32_t>(all.positions.size());
        subMeshes.push_back(
            {static_cast<std::uint32_t>(all.indices.size()), static_cast<std::uint32_t>(part.indices.size())});
        all.positions.insert(all.positions.end(), part.positions.begin(), part.positions.end());
        all.normals.insert(all.normals.end(), part.normals.begin(), part.normals.end());
        all.uvs.insert(all.uvs.end(), part.uvs.begin(), part.uvs.end());
        for (std::uint32_t index : part.indices)
            all.indices.push_back(offset + index);
    }
    return engine::Mesh::fromArrays(std::move(all.positions), std::move(all.normals), std::move(all.uvs),
                                    std::move(all.indices), std::move(subMeshes));
}

void describe(Descriptions& d, game::Wall& wall) {
    using game::Wall;
    std::vector<std::string> countries;
    for (int c = 0; c < game::kCountryCount; ++c)
        countries.emplace_back(game::countryName(static_cast<game::Country>(c)));
    d.add(Describe<Wall>(wall, "Wall")
              .line("wall", Wall::EventSetWall,
                    [](const std::vector<glm::vec3>& players) {
                        using Json = ClassDescription::TraceFields::Json;
                        auto list = Json::array();
                        for (const glm::vec3& p : players)
                            list.push_back(Json::array({p.x, p.y, p.z}));
                        return ClassDescription::TraceFields{{"count", players.size()}, {"players", std::move(list)}};
                    })
              .operation("IsWall", {{ValueSpec::flag()}},
                         [](Wall& w, const OperationArguments& a) { w.IsWall(a.flag(0)); })
              // Where the ball stands now, as the turn controllers pass it.
              .operation("setWall",
                         [](Wall& w) {
                             if (const game::Shoot* shoot = game::Shoot::share.get())
                                 w.setWall(shoot->ballObject()->position());
                         })
              .operation("setWallUniform", {{ValueSpec::oneOf(countries, "a Country name")}},
                         [](Wall& w, const OperationArguments& a) {
                             w.setWallUniform(game::countryFromName(a.name(0)).value_or(game::Country::None));
                         })
              .operation("setWallAlpha", {{ValueSpec::flag()}},
                         [](Wall& w, const OperationArguments& a) { w.setWallAlpha(a.flag(0)); }));
}

} // namespace

game::Wall& buildWall(engine::World& world, const GoalParts& goal) {
    auto& wall = world.createObject("Wall").addComponent<game::Wall>();
    wall._poleLeft = goal.poleLeft;
    wall._poleRight = goal.poleRight;

    const auto mesh = figureMesh();
    const std::string uniform = "Uniform/UniformFootball_" + std::string(game::countryName(kFirstUniform));
    const glm::vec4 white{1.0f};
    for (int i = 0; i < kPoolSize; ++i) {
        auto& player = world.createObject("WallPlayer" + std::to_string(i));
        player.setTag("Wall");
        player.setPosition({-1.25f + 0.5f * static_cast<float>(i), 0.0f, kParkedZ});
        player.setEulerAngles(kFacingTheKicker);

        auto& body = player.addComponent<engine::BoxCollider>();
        body.setSize(kBodySize);
        body.setCenter({0.0f, 0.5f * kBodySize.y, 0.0f});
        body.setRestitution(0.4f);
        body.setFriction(1.0f);
        // Swipes aim past the wall at the goal, not at it.
        body.setLayer(engine::kIgnoreRaycastLayer);

        // The decals blend always: only their digits are drawn.
        const std::string number = "Numbers/number" + std::to_string(kNumbers[static_cast<std::size_t>(i)]);
        auto& renderer = player.addComponent<engine::MeshRenderer>(
            mesh, std::vector{makeMaterial(world, "Transparent/Diffuse", white, number),
                              makeMaterial(world, "Transparent/Diffuse", white, number),
                              makeMaterial(world, "Diffuse", white, uniform)});
        wall._bodiesEditor.push_back(&player);
        wall._renderers.push_back(&renderer);
    }
    describe(world.service<Descriptions>(), wall);
    return wall;
}

} // namespace scenes
