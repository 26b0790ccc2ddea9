// Free play in the window keeps the player's input as commands: a drag kick on the real clock's
// uneven frames gets a verdict, "Share" shows its code, and that code replays to the same verdict
// and the same ball.
#include "SdlEvents.hpp"
#include "tests/support/TempDir.hpp"

#include "app/desktop/InputMapper.hpp"
#include "app/desktop/LiveGame.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/store/DataFolder.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/TextLabel.hpp"
#include "game/kick/Shoot.hpp"
#include "game/moments/GoalDetermineMoments.hpp"
#include "headless/scenario/ShareCode.hpp"

#include <gtest/gtest.h>
#include <vector>

using namespace sdl_events;

namespace {

// A verdict and where the ball was at it.
struct Verdict {
    bool goal = false;
    game::Area area{};
    glm::vec3 ball{0.0f};
};

// The window, scripted: events go through the input mapper into the live game, and each frame
// takes a real step from a round of uneven ones (a 144 Hz display, a 30 fps hitch, a stall).
class Window {
public:
    explicit Window(app::LiveGame& game) : game_(game) {
        mapper_.setWindowSize(kSize, kSize);
        game_.listen(mapper_);
    }
    void send(const SDL_Event& e) { mapper_.handle(e, game_.session().world()); }
    void frame() {
        static constexpr float kSteps[] = {1.0f / 144, 1.0f / 60, 1.0f / 30, 0.007f, 0.25f, 1.0f / 60};
        game_.step(kSteps[frames_++ % std::size(kSteps)]);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    // A press in the middle of a widget, from the top left as the window reports it.
    void tap(const engine::Button& button) {
        const glm::vec2 at = button.screenRect().center();
        const int x = static_cast<int>(at.x);
        const int y = kSize.y - 1 - static_cast<int>(at.y);
        send(mouseButton(SDL_MOUSEBUTTONDOWN, x, y));
        frame();
        send(mouseButton(SDL_MOUSEBUTTONUP, x, y));
        // A short frame may play no step: the press is seen a few frames on.
        frames(3);
    }

    static constexpr glm::ivec2 kSize{540, 960};

private:
    app::LiveGame& game_;
    app::InputMapper mapper_;
    int frames_ = 0;
};

const engine::SceneObject* shown(engine::World& world, const char* name) {
    const engine::SceneObject* object = world.find(name);
    return object && object->activeInHierarchy() ? object : nullptr;
}

glm::vec3 ballIn(engine::World& world) {
    world.makeCurrent();
    game::Shoot* shoot = game::Shoot::share.get();
    return shoot ? shoot->ballObject()->position() : glm::vec3(-1000.0f);
}

} // namespace

TEST(LiveShare, ADragKickInFreePlaySharesACodeThatReplaysItsVerdictAndBall) {
    testsupport::TempDir data;
    {
        // A player's store from earlier launches: the code must start from it.
        auto store = engine::KeyValueStore::open(data / engine::DataFolder::storeFileName);
        ASSERT_TRUE(store);
        store->setInt("LiveShareTest.earlier", 7);
    }
    app::LiveGame game("swipe", data.path());
    ASSERT_EQ(game.start(Window::kSize), std::nullopt);
    engine::World& world = game.session().world();
    std::vector<Verdict> verdicts;
    world.makeCurrent();
    game::moments::GoalDetermine::EventFinishShoot.subscribe([&](bool goal, game::Area area) {
        verdicts.push_back({goal, area, ballIn(world)});
    });

    Window window(game);
    window.frames(30);
    // Focus lost and back between frames: the pause is part of the record.
    window.send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    window.frames(3);
    window.send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    window.frames(5);
    // A drag up from under the ball.
    window.send(mouseButton(SDL_MOUSEBUTTONDOWN, 270, 760));
    window.frame();
    for (int y = 720; y >= 560; y -= 40) {
        window.send(mouseMotion(272, y));
        window.frame();
    }
    window.send(mouseButton(SDL_MOUSEBUTTONUP, 272, 560));
    for (int i = 0; i < 1200 && game.session().judgedTurns().empty(); ++i)
        window.frame();
    ASSERT_EQ(game.session().judgedTurns().size(), 1u) << "the kick got no verdict";
    ASSERT_EQ(verdicts.size(), 1u);

    const engine::SceneObject* share = shown(world, "ShareButton");
    ASSERT_TRUE(share) << "no Share button after the verdict in free play";
    window.tap(*share->getComponent<engine::Button>());
    ASSERT_TRUE(shown(world, "ShareCodePanel"));
    std::string code;
    for (const char c : world.find("ShareCodeLabel")->getComponent<engine::TextLabel>()->text())
        if (c != '\n' && c != ' ') code += c;

    auto decoded = headless::ShareCode::decode(code);
    ASSERT_TRUE(std::holds_alternative<headless::ShareCode::Turn>(decoded)) << std::get<std::string>(decoded);
    headless::Scenario replayed = std::get<headless::ShareCode::Turn>(std::move(decoded)).scenario;
    ASSERT_TRUE(replayed.store);
    EXPECT_EQ(replayed.store->value("LiveShareTest.earlier", 0), 7);
    EXPECT_EQ(replayed.screen, Window::kSize);

    headless::ScenarioSession replay(std::move(replayed));
    ASSERT_EQ(replay.prepare(), std::nullopt);
    std::vector<Verdict> replayedVerdicts;
    replay.world().makeCurrent();
    game::moments::GoalDetermine::EventFinishShoot.subscribe([&](bool goal, game::Area area) {
        replayedVerdicts.push_back({goal, area, ballIn(replay.world())});
    });
    replay.run();
    ASSERT_EQ(replayedVerdicts.size(), 1u);
    EXPECT_EQ(replayedVerdicts[0].goal, verdicts[0].goal);
    EXPECT_EQ(replayedVerdicts[0].area, verdicts[0].area);
    EXPECT_EQ(replayedVerdicts[0].ball, verdicts[0].ball);
}
