/*
 * Opens the campaign scene on a temporary store and plays it by swiping at the goal as a player
 * would. open must come first, since it builds the session that the other methods step and read. A
 * kick places the ball, sends a press, a move and a release through the world's input, then steps
 * frames until the game reports a next turn or stops its clock. Tests then read the labels,
 * panels, log and store.
 */
#include "CampaignFixture.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/store/StoreService.hpp"
#include "engine/ui/UiLookup.hpp"
#include "game/campaign/SoccerGameplay.hpp"
#include "game/kick/Shoot.hpp"
#include "game/kick/SwipePlan.hpp"
#include "game/moments/ShootMoments.hpp"
#include "game/presentation/SlowMotion.hpp"
#include "game/shared/TurnReset.hpp"

// With goals at 0 the shipped targets stay and kicks is ignored.
void CampaignFixture::open(const std::vector<std::pair<std::string, std::int64_t>>& stored, int goals, int kicks) {
    session.reset(); // one world, one store connection at a time
    headless::Scenario scenario;
    scenario.scene = "campaign";
    scenario.frames = 1 << 30;
    scenario.classic = classic;
    session = std::make_unique<headless::ScenarioSession>(scenario);
    world().service<engine::StoreService>().use(engine::KeyValueStore::open(dir / "store.sqlite"));
    // Written before prepare, so the scene is set up from these values.
    for (const auto& [key, value] : stored)
        store().setInt(key, value);
    const auto error = session->prepare();
    ASSERT_FALSE(error.has_value()) << *error;
    // Set up, not yet started: the counters read their targets when they start.
    if (goals > 0) {
        game::SoccerGameplay::instance->NoOfGoalInLevel = {goals};
        game::SoccerGameplay::instance->NoOfkickInLevel = {kicks};
    }
    frames(1);
    // Every fourth kick would be slowed; the counting is the same at any pace.
    game::SlowMotion::share->_mode = "Never";
}

engine::KeyValueStore& CampaignFixture::store() {
    return world().service<engine::StoreService>().store();
}

void CampaignFixture::frames(int n) {
    for (int i = 0; i < n; ++i)
        session->step();
}

void CampaignFixture::swipe(glm::vec2 aim) {
    // The volume stands 1 m goalward of the level's nearest spot, so for a nearest of 14.8 it is
    // at z -13.8 and the ball goes to -15.3, where it must cross the volume.
    const float volumeZ = world().find("KickVolume")->position().z;
    world().service<game::TurnReset>().run(glm::vec2(0.0f, volumeZ - 1.5f));
    frames(1);
    const game::SwipePlan swipe = game::SwipePlan::toward(*game::Shoot::share, aim);
    // Press and move each get a frame of their own to be seen; the release is played by the
    // caller's next frame.
    world().input().pressPointer(swipe.press);
    frames(1);
    world().input().movePointer(swipe.release);
    frames(1);
    world().input().releasePointer();
}

void CampaignFixture::kick(glm::vec2 aim) {
    swipe(aim);
    // Played on to the game's own next turn, so that a scoring ball goes on into the net.
    bool nextTurn = false;
    const auto token = game::moments::Shoot::EventDidPrepareNewTurn.subscribe([&] { nextTurn = true; });
    // A decided level stops the clock and no next turn would come, so that ends the loop too; 600
    // frames bound it.
    for (int i = 0; i < 600 && !nextTurn && world().time().timeScale() > 0.0f; ++i)
        frames(1);
    // The handler refers to a local variable and must not outlive this call.
    game::moments::Shoot::EventDidPrepareNewTurn.unsubscribe(token);
}

void CampaignFixture::kickToTheEnd(glm::vec2 aim) {
    swipe(aim);
    for (int i = 0; i < 600 && !game::SoccerGameplay::instance->levelOver(); ++i)
        frames(1);
}

std::string CampaignFixture::label(const char* name) {
    const auto* found = engine::findWidget<engine::TextLabel>(world(), name);
    if (!found) {
        ADD_FAILURE() << "no shown label " << name;
        return "";
    }
    return found->text();
}

bool CampaignFixture::shown(const char* panel) {
    return world().find(panel) != nullptr;
}

// Counts whole lines of the current session only, so "3" does not match a longer line containing a
// 3.
int CampaignFixture::logged(const std::string& line) {
    int n = 0;
    for (const auto& l : session->trace().linesOf("log"))
        n += l["text"] == line;
    return n;
}
