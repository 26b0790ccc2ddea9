#include "KeeperFixture.hpp"

#include "engine/core/Random.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "game/moments/GoalDetermineMoments.hpp"
#include "game/moments/ShootMoments.hpp"
#include "headless/balance/KeeperBalance.hpp"

#include <cmath>
#include <glm/geometric.hpp>
#include <set>
#include <string>

namespace {

using headless::KeeperBalance;

class Saves : public KeeperFixture {
protected:
    // What one kick did, from the game's own callbacks.
    struct Kick {
        std::optional<bool> goal;
        std::set<std::string> keeperParts; // the keeper's colliders the ball met
    };

    // Kicks through a point of the goal mouth and plays to the verdict, watching the callbacks
    // directly: many kicks in a row would make searching the trace slow. `beforeEachFrame` runs
    // before every frame of the kick with what it has seen so far.
    Kick kick(glm::vec2 aimPoint, const std::function<void(const Kick&)>& beforeEachFrame = nullptr) {
        Kick seen;
        const auto verdict = game::moments::GoalDetermine::EventFinishShoot.subscribe(
            [&](bool isGoal, game::Area) { seen.goal = isGoal; });
        const auto contact = game::moments::Shoot::EventOnCollisionEnter.subscribe([&](const engine::Collision& c) {
            if (c.object && c.object->compareTag("Player")) seen.keeperParts.insert(c.object->name());
        });
        const game::SwipePlan swipe = game::SwipePlan::toward(shoot(), aimPoint);
        const auto frame = [&] {
            if (beforeEachFrame) beforeEachFrame(seen);
            frames(1);
        };
        world().input().pressPointer(swipe.press);
        frame();
        world().input().movePointer(swipe.release);
        frame();
        world().input().releasePointer();
        for (int i = 0; i < 400 && !seen.goal; ++i)
            frame();
        game::moments::GoalDetermine::EventFinishShoot.unsubscribe(verdict);
        game::moments::Shoot::EventOnCollisionEnter.unsubscribe(contact);
        return seen;
    }

    // The goal-line point that sends the ball's straight path across the keeper's line `dx` beside
    // his centre.
    glm::vec2 atTheKeeper(float dx, float height) {
        const glm::vec3 b = shoot().ballObject()->position();
        const glm::vec3 k = keeperPosition();
        const float across = b.x + (k.x + dx - b.x) * (0.0f - b.z) / (k.z - b.z);
        return {across, height};
    }
};

} // namespace

TEST_F(Saves, AnExpertKeepsOutASlowShotAtTheMiddleOfTheGoal) {
    levels().setLevel(12);
    newTurn(0.0f, -17.0f);
    ASSERT_FLOAT_EQ(shoot()._zVelocity, 18.0f) << "the slowest kick";
    const auto goal = shootAt({0.9f, 1.0f});
    ASSERT_TRUE(goal.has_value());
    EXPECT_FALSE(*goal);
    EXPECT_GE(count("GoalKeeper.EventBallHitGK"), 1u);
    EXPECT_LT(shoot().ballObject()->position().z, 0.0f) << "kept out in front of the line";
}

TEST_F(Saves, ABeginnerIsBeatenInTheTopCorner) {
    levels().setLevel(0);
    newTurn(0.0f, -16.0f);
    const auto goal = shootAt({3.1f, 2.2f});
    ASSERT_TRUE(goal.has_value());
    EXPECT_TRUE(*goal);
    EXPECT_EQ(lines("GoalDetermine.EventFinishShoot").back()["area"], "CornerRight");
}

TEST_F(Saves, ABallThatMeetsTheKeepersBodyIsKeptOutAtEveryLevel) {
    const std::set<std::string> body{"Hips",     "Chest",      "Head",     "LeftUpLeg", "LeftLeg",
                                     "LeftFoot", "RightUpLeg", "RightLeg", "RightFoot"};
    int bodyShots = 0;
    for (int level = 0; level <= levels().getMaxLevel(); ++level) {
        levels().setLevel(level);
        int atLevel = 0;
        for (glm::vec2 spot : {glm::vec2(0.0f, -16.0f), glm::vec2(-6.0f, -16.5f), glm::vec2(7.0f, -17.0f)}) {
            for (float dx : {-0.45f, -0.3f, -0.15f, 0.0f, 0.15f, 0.3f, 0.45f}) {
                for (float height : {0.35f, 0.9f, 1.3f}) {
                    newTurn(spot.x, spot.y);
                    const Kick k = kick(atTheKeeper(dx, height));
                    ASSERT_TRUE(k.goal.has_value());
                    bool metBody = false;
                    for (const std::string& part : k.keeperParts)
                        metBody = metBody || body.count(part) > 0;
                    if (!metBody) continue;
                    ++atLevel;
                    EXPECT_FALSE(*k.goal)
                        << "level " << level << " from " << spot.x << ", " << dx << " beside him at " << height << " m";
                }
            }
        }
        EXPECT_GT(atLevel, 0) << level;
        bodyShots += atLevel;
    }
    EXPECT_GT(bodyShots, 14 * 63 / 4) << "a fair share of the shots met the body";
}

TEST_F(Saves, AParriedBallNeverLeavesFasterThanItCame) {
    const float g = -world().service<engine::PhysicsWorld>().gravity().y;
    // Speed with the height it can still turn into speed: the ball's energy, which only the
    // keeper could add once the kick's own hold has let go at the touch.
    const auto energy = [&] {
        const glm::vec3 v = ball().velocity();
        return glm::dot(v, v) + 2.0f * g * ball().position().y;
    };
    engine::Random random(5);
    int parried = 0;
    for (int level : {0, 4, 8, 12}) {
        levels().setLevel(level);
        for (int shot = 0; shot < 30; ++shot) {
            const glm::vec2 spot{random.range(-10.0f, 10.0f), random.range(-19.0f, -15.0f)};
            const glm::vec2 aim{random.range(-3.4f, 3.4f), random.range(0.2f, 2.3f)};
            newTurn(spot.x, spot.y);
            std::optional<float> arrived;
            float before = 0.0f;
            float most = 0.0f;
            int after = 0;
            kick(aim, [&](const Kick& seen) {
                if (!arrived && !seen.keeperParts.empty()) arrived = before;
                if (arrived && after++ < 40) most = std::max(most, energy());
                before = energy();
            });
            if (!arrived) continue;
            ++parried;
            EXPECT_LE(std::sqrt(most), std::sqrt(*arrived) * 1.01f + 0.1f)
                << "level " << level << " spot " << spot.x << ", " << spot.y << " aim " << aim.x << ", " << aim.y;
        }
    }
    EXPECT_GT(parried, 40);
}

TEST(Balance, AnExpertKeepsOutMoreThanABeginnerAndTheTopCornersAreTheHardest) {
    KeeperBalance::Grid grid;
    grid.spots = {{0.0f, -15.5f}, {-6.0f, -15.5f}};
    grid.across = {-3.1f, -1.0f, 0.0f, 1.0f, 3.1f};
    grid.heights = {0.8f, 2.2f};
    const auto rows = KeeperBalance::run(grid, {0, 12});
    ASSERT_EQ(rows.size(), 2u);
    const auto& beginner = rows[0];
    const auto& expert = rows[1];
    EXPECT_EQ(expert.all.shots(), 20);
    EXPECT_GT(beginner.all.goals, beginner.all.shots() / 2) << "a beginner concedes most shots";
    EXPECT_GT(expert.all.saves, beginner.all.saves + 3);
    const auto& centre = expert.zones[KeeperBalance::Centre];
    const auto& corner = expert.zones[KeeperBalance::Corner];
    ASSERT_EQ(centre.shots(), 6);
    ASSERT_EQ(corner.shots(), 4);
    EXPECT_GE(centre.saves, 4);
    EXPECT_LT(corner.saves * centre.shots(), centre.saves * corner.shots()) << "the corners are the harder";
    // The halves leave out the middle.
    for (const auto& row : rows) {
        EXPECT_EQ(row.halves[KeeperBalance::Left].shots(), 8);
        EXPECT_EQ(row.halves[KeeperBalance::Right].shots(), 8);
    }
}

TEST(Balance, MirroredShotsAreSavedAlikeOnBothSides) {
    // Kicks from the middle and from seeded spots mirrored across it, at seeded heights, each
    // aimed at points mirrored across the goal. From the edge of the area, close enough that most
    // dives begin in the physics step right after the kick, before a frame has seen the ball go.
    engine::Random random(11);
    KeeperBalance::Grid grid;
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 spot{random.range(0.5f, 9.0f), random.range(-12.5f, -10.5f)};
        grid.spots.push_back({0.0f, spot.y});
        grid.spots.push_back(spot);
        grid.spots.push_back({-spot.x, spot.y});
    }
    grid.across = {-3.0f, -2.0f, -1.0f, 1.0f, 2.0f, 3.0f};
    for (int i = 0; i < 4; ++i)
        grid.heights.push_back(random.range(0.2f, 2.2f));
    for (const auto& row : KeeperBalance::run(grid, {1, 3, 6, 8, 12})) {
        const auto& left = row.halves[KeeperBalance::Left];
        const auto& right = row.halves[KeeperBalance::Right];
        ASSERT_EQ(left.shots(), right.shots());
        EXPECT_GT(left.saves + right.saves, left.shots() / 4) << "level " << row.level << " keeps some out";
        // Within 10 points of each other.
        EXPECT_LE(10 * std::abs(left.saves - right.saves), left.shots())
            << "level " << row.level << ": " << left.saves << " left, " << right.saves << " right of " << left.shots();
    }
}
