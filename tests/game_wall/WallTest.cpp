/*
 * Tests the free-kick wall in the swipe scene: how many players it takes, where they stand, how
 * they look and how a kick meets them. Six players move between two lists, the pool
 * (_bodiesEditor) and the standing wall (_bodies), and setWall redistributes them for the ball's
 * position. The wall must be switched on first; otherwise setWall hides everyone and leaves the
 * lists alone. Some tests call the wall directly through standAt, others go through placeBall and
 * the turn reset, as play does.
 */
#include "tests/game_kick/SwipeFixture.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "game/presentation/SwitchCamera.hpp"
#include "game/wall/Wall.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>

namespace {

using game::Wall;

// The swipe scene's own wall and its pool of six, with the keeper out of the way.
class WallFixture : public SwipeFixture {
protected:
    // Taken while the whole crew is still in the pool. The list is const, so it goes on naming all
    // the players after walls have split them between the two lists.
    WallFixture() : everyone(objects(Wall::share->_bodiesEditor)) {}

    Wall& wall() { return *Wall::share; }

    std::vector<engine::SceneObject*> inWall() { return objects(wall()._bodies); }
    std::vector<engine::SceneObject*> inPool() { return objects(wall()._bodiesEditor); }
    // Plain pointers make it possible to compare players by identity, in order or as sets.
    static std::vector<engine::SceneObject*> objects(const std::vector<engine::Handle<engine::SceneObject>>& list) {
        std::vector<engine::SceneObject*> out;
        for (const auto& h : list)
            out.push_back(h.get());
        return out;
    }
    int activePlayers() {
        return static_cast<int>(
            std::count_if(everyone.begin(), everyone.end(), [](auto* p) { return p->activeInHierarchy(); }));
    }

    // A ball `distance` from the goal centre, `angle` degrees off the centre line (positive on -x).
    static glm::vec3 spot(float angle, float distance) {
        // An angle of 30 degrees at 20 m gives x = -10 and z = -17.32; a negative angle mirrors
        // the spot to +x.
        const float r = angle * std::numbers::pi_v<float> / 180.0f;
        return {-distance * std::sin(r), 0.16f, -distance * std::cos(r)};
    }
    void standAt(glm::vec3 ball) {
        wall().IsWall(true);
        wall().setWall(ball);
    }

    const std::vector<engine::SceneObject*> everyone;
};

} // namespace

TEST_F(WallFixture, TheWallShrinksAsTheKickGoesWide) {
    struct Case {
        float angle;
        int players;
    };
    // Angles just inside and just outside each bound, every 10 degrees from 10 to 40; beyond 40
    // the wall stays at two players.
    const Case cases[] = {{0.0f, 6},  {9.9f, 6},  {10.1f, 5}, {19.9f, 5}, {20.1f, 4},
                          {29.9f, 4}, {30.1f, 3}, {39.9f, 3}, {40.1f, 2}, {70.0f, 2}};
    for (const Case& c : cases) {
        for (float side : {1.0f, -1.0f}) {
            SCOPED_TRACE(c.angle * side);
            standAt(spot(c.angle * side, 25.0f));
            EXPECT_EQ(wall()._bodies.size(), static_cast<std::size_t>(c.players));
            // Going from a larger wall to a smaller one must also hide the players that dropped
            // out.
            EXPECT_EQ(activePlayers(), c.players);
        }
    }
    // Each bound belongs to the smaller wall.
    const std::pair<float, int> bounds[] = {{10.0f, 5}, {20.0f, 4}, {30.0f, 3}, {40.0f, 2}, {-10.0f, 5}, {-40.0f, 2}};
    // Exact bounds are asked of playersForAngle itself, since an angle turned into a position and
    // back could land on either side by rounding.
    for (auto [angle, players] : bounds)
        EXPECT_EQ(Wall::playersForAngle(angle), players) << angle;
}

TEST_F(WallFixture, TheRowStandsElevenMetresOutAcrossTheLineToTheNearPostAndStepsAwayFromIt) {
    struct Case {
        const char* what;
        glm::vec3 ball;
        engine::SceneObject* post;
        float step;
    };
    const Case cases[] = {
        {"dead centre: the right post, stepping to +x", {0.0f, 0.16f, -20.0f}, wall()._poleRight.get(), 0.5f},
        {"from -x: the left post, stepping to +x", {-9.0f, 0.16f, -21.0f}, wall()._poleLeft.get(), 0.5f},
        {"from +x: the right post, stepping to -x", {7.0f, 0.16f, -24.0f}, wall()._poleRight.get(), -0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        standAt(c.ball);
        const glm::vec3 post = c.post->position();
        const float z = c.ball.z + 11.0f;
        // The x at which the straight line from ball to post crosses the wall's z. With the ball
        // at z = -20 and a post at z = 0, that would be 11 / 20 = 0.55 of the way across to the
        // post.
        const float lineX = c.ball.x + (post.x - c.ball.x) * (z - c.ball.z) / (post.z - c.ball.z);
        const auto players = inWall();
        ASSERT_FALSE(players.empty());
        for (std::size_t i = 0; i < players.size(); ++i) {
            const glm::vec3 p = players[i]->position();
            // Player 0 stands one step short of the line, player 1 on it and the rest beyond: with
            // a step of 0.5 the offsets are -0.5, 0, 0.5, 1 and so on. A negative step mirrors the
            // row.
            EXPECT_NEAR(p.x, lineX - c.step + static_cast<float>(i) * c.step, 1e-4f) << i;
            EXPECT_EQ(p.y, 0.0f);
            EXPECT_NEAR(p.z, z, 1e-4f);
        }
    }
}

TEST_F(WallFixture, NoPlayerIsEverLostOrDoubledAndOnlyTheWallIsOnThePitch) {
    const std::set<engine::SceneObject*> all(everyone.begin(), everyone.end());
    // A fixed seed, so a failing call number can be reached again.
    engine::Random spots(7);
    for (int call = 0; call < 300; ++call) {
        const glm::vec3 ball = spot(spots.range(-75.0f, 75.0f), spots.range(17.0f, 30.0f));
        standAt(ball);
        auto inside = inWall();
        auto outside = inPool();
        // A multiset keeps duplicates, so a player held by both lists, or twice by one, makes the
        // comparison fail just as a missing one does.
        std::multiset<engine::SceneObject*> seen(inside.begin(), inside.end());
        seen.insert(outside.begin(), outside.end());
        ASSERT_EQ(seen, std::multiset<engine::SceneObject*>(all.begin(), all.end())) << "call " << call;
        // Recovers the kick's angle from the position. For the spot at 30 degrees, atan2(17.32,
        // 10) is 60 degrees, and 90 - 60 = 30; 57.29578 turns radians into degrees.
        ASSERT_EQ(static_cast<int>(inside.size()),
                  Wall::playersForAngle(90.0f - 57.29578f * std::atan2(-ball.z, -ball.x)));
        for (auto* p : inside)
            ASSERT_TRUE(p->activeInHierarchy());
        for (auto* p : outside)
            ASSERT_FALSE(p->activeInHierarchy());
    }
}

TEST_F(WallFixture, SwitchedOffTheWallHidesEveryoneAndKeepsTheListsAndTheToggleShowsThemAll) {
    EXPECT_EQ(activePlayers(), 0) << "off until switched on";
    standAt({-6.0f, 0.16f, -22.0f});
    const auto inside = inWall();
    const auto outside = inPool();
    // The field is set directly because IsWall(false) hides the players itself; here the hiding
    // has to come from setWall.
    wall()._isWall = false;
    // A central ball would call for six players instead of the five now standing, so unchanged
    // lists show that nothing was rearranged.
    wall().setWall({0.0f, 0.16f, -20.0f});
    EXPECT_EQ(activePlayers(), 0);
    EXPECT_EQ(inWall(), inside);
    EXPECT_EQ(inPool(), outside);

    wall().OnToggle_Wall(true);
    // Six, although the wall holds five: the toggle also shows the player left in the pool.
    EXPECT_EQ(activePlayers(), 6);
    EXPECT_FALSE(wall().IsWall()) << "the toggle only shows";
    EXPECT_EQ(inWall()[0]->position(), inside[0]->position()) << "and does not move anyone";
    wall().IsWall(false);
    EXPECT_EQ(activePlayers(), 0);
}

TEST_F(WallFixture, ABallPutOnASpotGetsItsWallFromTheTurnResetAndNoneWhenSwitchedOff) {
    wall().IsWall(true);
    placeBall(2.0f, -25.0f);
    ASSERT_EQ(inWall().size(), 6u);
    // The wall was placed for the new spot: -25 + 11 = -14.
    EXPECT_NEAR(inWall()[0]->position().z, -14.0f, 1e-4f);
    wall().IsWall(false);
    placeBall(0.0f, -20.0f);
    EXPECT_EQ(activePlayers(), 0);
}

TEST_F(WallFixture, ASmallerPoolGivesAWallOfEveryPlayerItHasAndSaysSoOnce) {
    std::vector<std::string> warnings;
    const int sink = engine::Log::addSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
    });
    // No wall stands yet, so cutting the pool to three leaves three players in all.
    wall()._bodiesEditor.resize(3);
    const glm::vec3 ball{0.0f, 0.16f, -20.0f};
    standAt(ball);
    ASSERT_EQ(inWall().size(), 3u) << "a central kick asks for six";
    // The short wall starts where the full one would: half a step off the line to the near post.
    const glm::vec3 post = wall()._poleRight->position();
    // The same crossing point as for a full wall, with 11 m as the distance from the ball to the
    // row along z.
    const float lineX = ball.x + (post.x - ball.x) * 11.0f / (post.z - ball.z);
    EXPECT_NEAR(inWall()[0]->position().x, lineX - 0.5f, 1e-4f);
    // This kick is about 5 degrees off centre and again asks for six. The three players are used
    // once more, without a second warning.
    standAt({-2.0f, 0.16f, -22.0f});
    EXPECT_EQ(inWall().size(), 3u);
    EXPECT_EQ(warnings.size(), 1u);
    if (!warnings.empty()) {
        EXPECT_NE(warnings[0].find("3 players"), std::string::npos) << warnings[0];
    }

    // With both lists empty, setWall has nobody to place and must still return normally.
    wall()._bodies.clear();
    wall()._bodiesEditor.clear();
    standAt(ball);
    EXPECT_TRUE(inWall().empty());
    engine::Log::removeSink(sink);
}

TEST_F(WallFixture, TheBackViewMakesEveryPlayerSeeThroughAndTheFrontViewMakesThemOpaqueAgain) {
    ASSERT_EQ(wall()._renderers.size(), 6u);
    const glm::vec3 rgb{0.2f, 0.3f, 0.4f};
    for (const auto& r : wall()._renderers) {
        ASSERT_EQ(r->materials.size(), 3u);
        // A known colour that is neither black nor white, so a view change that touched more than
        // the alpha would show.
        r->materials[0]->setColor({rgb, 1.0f});
    }
    auto& views = *game::SwitchCamera::share;
    // No wall has been placed in this test, so the view change has to reach players who are still
    // in the pool.
    views.IsFront(false);
    for (const auto& r : wall()._renderers) {
        const auto& m = r->materials;
        EXPECT_EQ(m[2]->shader(), "Transparent/Diffuse");
        EXPECT_EQ(m[0]->shader(), "Transparent/Diffuse") << "the decals keep theirs";
        for (const auto& material : m)
            EXPECT_FLOAT_EQ(material->color().a, 0.4f);
        EXPECT_EQ(glm::vec3(m[0]->color()), rgb) << "only the alpha changes";
        EXPECT_TRUE(m[2]->isTransparent());
    }
    views.IsFront(true);
    for (const auto& r : wall()._renderers) {
        const auto& m = r->materials;
        EXPECT_EQ(m[2]->shader(), "Diffuse");
        EXPECT_FALSE(m[2]->isTransparent());
        for (const auto& material : m)
            EXPECT_FLOAT_EQ(material->color().a, 1.0f);
        EXPECT_EQ(glm::vec3(m[0]->color()), rgb);
    }
}

TEST_F(WallFixture, AUniformDressesEveryPlayerAndEachDecalDrawsItsOwnNumber) {
    auto name = [](const std::shared_ptr<engine::Material>& m) {
        return m->mainTexture() ? m->mainTexture()->name() : std::string("none");
    };
    ASSERT_EQ(name(wall()._renderers[0]->materials[2]), "Uniform/UniformFootball_Spain") << "as built";
    bool decalsDiffer = false;
    std::set<std::string> numbers;
    // Twenty calls for six players with two decals make 240 draws, about 12 for each of the 20
    // numbers, enough for all of them to turn up.
    for (int call = 0; call < 20; ++call) {
        wall().setWallUniform(game::Country::Brazil);
        for (const auto& r : wall()._renderers) {
            EXPECT_EQ(name(r->materials[2]), "Uniform/UniformFootball_Brazil");
            for (int d = 0; d < 2; ++d) {
                const std::string decal = name(r->materials[static_cast<std::size_t>(d)]);
                ASSERT_EQ(decal.rfind("Numbers/number", 0), 0u) << decal;
                // "Numbers/number" is 14 characters long, so the digits start at index 14.
                const int n = std::stoi(decal.substr(14));
                EXPECT_GE(n, 2);
                EXPECT_LE(n, 21);
                numbers.insert(decal);
            }
            // One difference in all the draws is enough, since two independent draws may well give
            // the same number now and then.
            decalsDiffer = decalsDiffer || name(r->materials[0]) != name(r->materials[1]);
        }
    }
    EXPECT_TRUE(decalsDiffer) << "the two decals draw independently";
    EXPECT_EQ(numbers.size(), 20u) << "every number from 2 to 21 turns up";

    // There is no uniform named None: the uniform is left bare, the numbers are still drawn.
    wall().setWallUniform(game::Country::None);
    // The players wore Brazil until now, so "none" means that the old texture was taken off.
    EXPECT_EQ(name(wall()._renderers[0]->materials[2]), "none");
    EXPECT_NE(name(wall()._renderers[0]->materials[0]), "none");
}

TEST_F(WallFixture, AFreeKickIntoTheWallStopsThereWithOneVerdict) {
    wall().IsWall(true);
    placeBall(0.0f, -20.0f);
    ASSERT_EQ(inWall().size(), 6u);
    kickAt({3.2f, 0.2f}); // low at the near post, which the wall guards
    ASSERT_TRUE(shoot().isShoot());
    // Counts the ball's traced collisions with objects tagged Wall; the comparison adds 1 when
    // true and 0 when false.
    auto wallHits = [&] {
        std::size_t hits = 0;
        for (const auto& line : session->trace().linesOf("Shoot.EventOnCollisionEnter"))
            hits += line["tag"] == "Wall";
        return hits;
    };
    // Stops at the first hit, so the next checks see the kick right after the contact, or gives up
    // after 120 frames.
    for (int i = 0; i < 120 && wallHits() == 0; ++i)
        frames(1);
    ASSERT_GT(wallHits(), 0u) << "the ball meets a wall player";
    EXPECT_FALSE(shoot().isShooting()) << "the kick dies on the wall";
    // The row stands at -20 + 11 = -9, so the ball has not got more than half a metre past its
    // centre line.
    EXPECT_LT(ball().position().z, -8.5f);

    const auto verdict = untilVerdict();
    ASSERT_EQ(verdict.size(), 1u);
    EXPECT_EQ(verdict[0]["isGoal"], false);
    EXPECT_EQ(verdict[0]["area"], "None");
    // More frames after the verdict, in which a second one for the same kick would appear.
    frames(120);
    EXPECT_EQ(verdicts().size(), 1u);
}

TEST_F(WallFixture, TheLaunchRayLooksThroughTheWall) {
    // One swipe, planned with no wall up, whose ray passes through where the wall will stand.
    placeBall(0.0f, -20.0f);
    // The plan is made once, so both launches below use the same press and release points and
    // differ in the wall alone.
    const game::SwipePlan swipe = game::SwipePlan::toward(shoot(), {3.2f, 0.2f});
    auto launchFrom = [&](bool withWall) {
        // The switch comes before the ball is placed, because the turn reset decides then whether
        // a wall goes up.
        wall().IsWall(withWall);
        placeBall(0.0f, -20.0f);
        drag(swipe.press, {swipe.release});
        // The drag has already launched the ball, so its velocity is read here, before the
        // release.
        const glm::vec3 velocity = ball().velocity();
        release();
        return velocity;
    };
    const glm::vec3 open = launchFrom(false);
    const glm::vec3 walled = launchFrom(true);
    // Rules out two launches that agree merely because neither ball moved.
    EXPECT_GT(open.z, 10.0f);
    EXPECT_NEAR(walled.x, open.x, 1e-4f);
    EXPECT_NEAR(walled.y, open.y, 1e-4f);
    EXPECT_NEAR(walled.z, open.z, 1e-4f);
}
