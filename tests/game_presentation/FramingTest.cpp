#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/kick/Shoot.hpp"
#include "game/kick/SwipePlan.hpp"
#include "game/presentation/CameraManager.hpp"
#include "game/presentation/SlowMotion.hpp"
#include "game/shared/TurnReset.hpp"
#include "scenes/data/LevelTable.hpp"
#include "scenes/parts/GoalGeometry.hpp"
#include "tests/support/scenario/SceneSession.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using G = scenes::GoalGeometry;

// Screen shapes from the narrowest portrait to the widest landscape.
const glm::ivec2 kScreens[] = {{540, 1260}, {540, 960},  {640, 960}, {768, 1024},
                               {800, 800},  {1024, 768}, {960, 540}, {1260, 540}};

// A planned swipe that started on a panel or the scene bar, which take the press.
const std::string kNoKick = "no kick";

// Share of the screen's width or height that must stay free at each edge.
constexpr float kMargin = 0.03f;

class Framing {
public:
    explicit Framing(glm::ivec2 screen, const std::string& scene = "swipe")
        : session(testsupport::openScene(scene, screen)), size(screen) {
        session->step();
        // Slow motion would only stretch the sampled flights.
        game::SlowMotion::share->_mode = "Never";
    }

    engine::World& world() { return session->world(); }
    game::Shoot& shoot() { return *game::Shoot::share; }

    void newTurn(glm::vec2 spot) {
        world().service<game::TurnReset>().run(spot);
        session->step();
    }

    // Every point that must be seen: the frame's outer corners (posts' feet and tops, the bar's
    // ends) and the corners of every drawn part of the keeper.
    std::vector<glm::vec3> framed() {
        const float x = G::kHalfWidth + 2.0f * G::kPostRadius;
        const float top = G::kBarHeight + 2.0f * G::kPostRadius;
        std::vector<glm::vec3> points;
        for (float side : {-x, x})
            for (float y : {0.0f, top})
                for (float z : {-G::kPostRadius, G::kPostRadius})
                    points.push_back({side, y, z});
        std::vector<engine::MeshRenderer*> parts;
        world().find("GoalKeeper")->getComponentsInChildren(parts);
        for (const engine::MeshRenderer* part : parts) {
            const engine::Bounds b = part->bounds();
            for (int c = 0; c < 8; ++c)
                points.push_back(b.center + b.extents * glm::vec3(c & 1 ? 1 : -1, c & 2 ? 1 : -1, c & 4 ? 1 : -1));
        }
        return points;
    }

    // The first framed point the main camera does not show inside the margin, as text.
    std::string outOfView() {
        const engine::Camera& camera = *shoot().mainCamera();
        for (const glm::vec3 p : framed()) {
            const glm::vec3 s = camera.worldToScreenPoint(p);
            const bool inside = s.z > camera.nearClip && s.x >= kMargin * size.x && s.x <= (1 - kMargin) * size.x &&
                                s.y >= kMargin * size.y && s.y <= (1 - kMargin) * size.y;
            if (!inside)
                return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ") at (" +
                       std::to_string(s.x) + ", " + std::to_string(s.y) + ", depth " + std::to_string(s.z) + ")";
        }
        return "";
    }

    // A swipe toward a point of the goal line, then every frame until the verdict: the first
    // frame that lost something from view, or "".
    std::string kickLosesView(glm::vec2 goalPoint) {
        const std::size_t judged = session->trace().linesOf("GoalDetermine.EventFinishShoot").size();
        const std::size_t kicked = session->trace().linesOf("Shoot.EventShoot").size();
        const game::SwipePlan swipe = game::SwipePlan::toward(shoot(), goalPoint);
        world().input().pressPointer(swipe.press);
        session->step();
        world().input().movePointer(swipe.release);
        session->step();
        world().input().releasePointer();
        session->step();
        if (session->trace().linesOf("Shoot.EventShoot").size() == kicked) return kNoKick;
        for (int frame = 0; frame < 600; ++frame) {
            session->step();
            if (const std::string lost = outOfView(); !lost.empty())
                return "frame " + std::to_string(frame) + " of the kick: " + lost;
            if (session->trace().linesOf("GoalDetermine.EventFinishShoot").size() > judged) return "";
        }
        return "no verdict";
    }

    std::unique_ptr<headless::ScenarioSession> session;
    glm::ivec2 size;
};

std::string named(glm::ivec2 screen, glm::vec2 spot) {
    return std::to_string(screen.x) + "x" + std::to_string(screen.y) + " from (" + std::to_string(spot.x) + ", " +
           std::to_string(spot.y) + ")";
}

// The corners and the middle of a range of spots, x across and z along the pitch.
void addRange(std::vector<glm::vec2>& spots, float left, float right, float near, float far) {
    for (float x : {left, right})
        for (float z : {near, far})
            spots.push_back({x, z});
    spots.push_back({0.5f * (left + right), 0.5f * (near + far)});
}

// Every spot the game puts the ball on: the campaign's levels and the random spots of a new
// turn, which the duels and the computer's kicks use too.
std::vector<glm::vec2> spotsOfTheGame(engine::World& world) {
    std::vector<glm::vec2> spots;
    for (const scenes::Level& level : scenes::LevelTable::load(world, 1000).levels)
        addRange(spots, level.left, level.right, -level.nearest, -level.farthest);
    const game::Shoot& kick = *game::Shoot::share;
    addRange(spots, -kick._distanceMaxX, -kick._distanceMinX, -kick._distanceMaxZ, -kick._distanceMinZ);
    return spots;
}

TEST(Framing, EverySpotOnEveryScreenShowsTheWholeFrameAndTheKeeperAtANewTurn) {
    for (glm::ivec2 screen : kScreens) {
        Framing view(screen);
        for (glm::vec2 spot : spotsOfTheGame(view.world())) {
            view.newTurn(spot);
            EXPECT_EQ(view.outOfView(), "") << named(screen, spot);
        }
    }
}

TEST(Framing, TheDuelsSpotsAreFramedToo) {
    for (const char* scene : {"duel", "duel-2p"})
        for (glm::ivec2 screen : {glm::ivec2{540, 1260}, glm::ivec2{1260, 540}}) {
            Framing view(screen, scene);
            const game::Shoot& kick = view.shoot();
            std::vector<glm::vec2> spots;
            addRange(spots, -kick._distanceMaxX, -kick._distanceMinX, -kick._distanceMaxZ, -kick._distanceMinZ);
            for (glm::vec2 spot : spots) {
                view.newTurn(spot);
                EXPECT_EQ(view.outOfView(), "") << scene << " " << named(screen, spot);
            }
        }
}

TEST(Framing, KicksKeepTheFrameAndTheKeeperInViewUntilTheVerdict) {
    // On target, wide of each post and over the bar, from the nearest, an angled and the
    // farthest spot.
    const glm::vec2 spots[] = {{0.0f, -11.5f}, {1.5f, -11.5f}, {-13.0f, -15.0f}, {4.4f, -24.6f}};
    const glm::vec2 aims[] = {{0.0f, 1.0f}, {-4.8f, 1.0f}, {4.8f, 0.5f}, {1.0f, 3.2f}};
    for (glm::ivec2 screen : kScreens) {
        Framing view(screen);
        int kicked = 0;
        for (glm::vec2 spot : spots)
            for (glm::vec2 aim : aims) {
                view.newTurn(spot);
                const std::string lost = view.kickLosesView(aim);
                if (lost == kNoKick) continue;
                ++kicked;
                EXPECT_EQ(lost, "") << named(screen, spot) << " toward (" << aim.x << ", " << aim.y << ")";
            }
        EXPECT_GE(kicked, 12) << screen.x << "x" << screen.y << ": most planned swipes kick";
    }
}

TEST(Framing, OnThePortraitScreenTheRigsOwnNumbersStandWhereTheFrameFits) {
    // The same kick at both pacings: placement, field of view and the camera's move agree.
    auto player = std::make_unique<Framing>(glm::ivec2{640, 960});
    auto classic = testsupport::openScene("swipe", {640, 960}, true);
    classic->step();
    game::CameraManager* rigs[2] = {};
    engine::SceneObject* cameras[2] = {};
    std::unique_ptr<headless::ScenarioSession>* sessions[2] = {&player->session, &classic};
    const glm::vec2 swipe[] = {{320, 200}, {330, 300}};
    for (int i = 0; i < 2; ++i) {
        headless::ScenarioSession& s = **sessions[i];
        s.world().service<game::TurnReset>().run(glm::vec2{2.0f, -20.0f});
        s.step();
        cameras[i] = s.world().find("MainCamera");
        rigs[i] = s.world().find("CameraRig")->getComponent<game::CameraManager>();
    }
    ASSERT_TRUE(rigs[0] && rigs[1]);
    EXPECT_EQ(cameras[0]->position(), cameras[1]->position());
    EXPECT_EQ(cameras[0]->rotation(), cameras[1]->rotation());
    for (engine::SceneObject* camera : cameras)
        EXPECT_EQ(camera->getComponent<engine::Camera>()->fieldOfView, 40.0f);
    for (int i = 0; i < 2; ++i) {
        headless::ScenarioSession& s = **sessions[i];
        s.world().input().pressPointer(swipe[0]);
        s.step();
        s.world().input().movePointer(swipe[1]);
        s.step();
        s.world().input().releasePointer();
    }
    for (int frame = 0; frame < 200; ++frame) {
        for (auto* s : sessions)
            (*s)->step();
        ASSERT_EQ(cameras[0]->position(), cameras[1]->position()) << "frame " << frame << " of the move";
    }
}

} // namespace
