/*
 * Checks which clips the game plays and when, how effects and themes share their players, and how
 * the music and effects switches mute them. Most tests call SoundManager directly, or kick the
 * ball, and then look at the AudioSource of the returned player, at the re-check events the
 * fixture has recorded, or at the "sound" lines of the trace. The last two tests work without the
 * fixture: one opens the game three times over the same store file, the other runs scripted
 * scenarios. Switch states carry over between the steps of a test, so the order of calls inside a
 * test is part of what it checks.
 */
#include "tests/game_kick/SwipeFixture.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/store/StoreService.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiLookup.hpp"
#include "game/presentation/SlowMotion.hpp"
#include "game/sound/SoundManager.hpp"
#include "scenes/catalog/SceneCatalog.hpp"
#include "scenes/data/SceneOrder.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/scenario/SceneSession.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

using game::SOUND_NAME;
using game::SoundManager;

namespace {

// A free function, so that the settings test, which has no fixture, can use it too. The player
// must exist and carry an AudioSource, since the expectation records a null but does not stop the
// call.
engine::AudioSource& sourceOfPlayer(engine::SceneObject* player) {
    EXPECT_NE(player, nullptr);
    return *player->getComponent<engine::AudioSource>();
}

// Records the two switch states of every re-check raised during the test, in order.
class SoundTest : public SwipeFixture {
protected:
    // The event is static and outlives the fixture, while the handler captures `this`, so the
    // token is kept for the destructor.
    SoundTest() {
        rechecks = SoundManager::EventRecheckAllSound.subscribe([this](bool music, bool effects) {
            recheckStates.push_back({music, effects});
        });
    }
    // Runs before the members and the base class are torn down, so a re-check raised during that
    // no longer reaches recheckStates.
    ~SoundTest() override { SoundManager::EventRecheckAllSound.unsubscribe(rechecks); }

    SoundManager& sound() { return *SoundManager::share; }
    static engine::AudioSource& sourceOf(engine::SceneObject* player) { return sourceOfPlayer(player); }
    // The clips the trace heard played from line `from` on.
    std::vector<std::string> soundsSince(std::size_t from) {
        // Keeps trace order and repeats, so a test can compare the whole sequence and notice an
        // extra sound.
        std::vector<std::string> names;
        const auto& lines = session->trace().lines();
        for (std::size_t i = from; i < lines.size(); ++i)
            if (lines[i]["event"] == "sound") names.push_back(lines[i]["name"].get<std::string>());
        return names;
    }
    // Noted before an action and handed to soundsSince afterwards, to leave out what was played
    // earlier.
    std::size_t traceSize() { return session->trace().lines().size(); }
    // Playing sources of this clip, the mixer's view.
    int voicesOf(const std::string& clip) {
        // Counts sources instead of trace lines: a sound started twice on one player is two
        // requests but one voice. A source may have no clip, hence the check before its name is
        // read.
        int n = 0;
        for (engine::AudioSource* s : world().service<engine::AudioSystem>().playingSources())
            if (s->clip() && s->clip()->name() == clip) ++n;
        return n;
    }

    engine::Event<bool, bool>::Token rechecks;
    // Music first, effects second, as the event passes them.
    std::vector<std::pair<bool, bool>> recheckStates;
};

TEST_F(SoundTest, EveryIdentifierLoadsTheClipAtItsResourcePath) {
    // By number, as the identifiers are numbered.
    const char* const table[] = {"Sound/shoot",
                                 "Sound/goalkeeper_catch",
                                 "Sound/whistle",
                                 "Sound/crowd_goal",
                                 "Sound/crowd_out",
                                 "Sound/button",
                                 "Sound/ball_hit_bar",
                                 "Sound/ball_hit_net",
                                 "Sound/ball_hit_player_wall",
                                 "Sound/ball_hit_goal_signal",
                                 "Sound/ball_hit_goal_extra_signal",
                                 "Sound/BG_crowd",
                                 "Sound/BG_Football_Menu",
                                 "Sound/BG_Football_Fast"};
    // The table's position is the identifier's number, so a new or moved identifier needs the
    // table, and this limit of 14, changed with it.
    for (int value = 0; value < 14; ++value) {
        const auto type = static_cast<SOUND_NAME>(value);
        const char* path = table[value];
        SCOPED_TRACE(path);
        EXPECT_EQ(SoundManager::soundPath(type), path);
        const auto clip = SoundManager::getSound(world(), type);
        // Must stop here on null, because the lines below read the clip.
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), path);
        EXPECT_GT(clip->length(), 0.05f);
        // The name turned back into an identifier must give the same one, so no two identifiers in
        // the table can share a name.
        EXPECT_EQ(game::soundFromName(game::soundName(type)), type);
    }
    EXPECT_EQ(game::soundName(SOUND_NAME::Ball_Hit_Goal_Extra), "Ball_Hit_Goal_Extra");
    EXPECT_EQ(game::soundName(SOUND_NAME::BG_Menu1), "BG_Menu1");
    // None and a number outside the table both give an empty path and a null clip, so a caller has
    // to expect null from getSound.
    EXPECT_EQ(SoundManager::soundPath(SOUND_NAME::None), "");
    EXPECT_EQ(SoundManager::getSound(world(), SOUND_NAME::None), nullptr);
    EXPECT_EQ(SoundManager::soundPath(static_cast<SOUND_NAME>(99)), "");
    EXPECT_EQ(SoundManager::getSound(world(), static_cast<SOUND_NAME>(99)), nullptr);
    EXPECT_FALSE(game::soundFromName("Ball_Hit_Moon").has_value());
}

TEST_F(SoundTest, AnEffectHasOnePlayerThatRestartsInsteadOfOverlapping) {
    engine::SceneObject* first = sound().playSoundSFX(SOUND_NAME::Crowd_Goal);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Crowd_Goal");
    EXPECT_EQ(first->parent(), &sound().sceneObject());
    // This reference stays usable through the second request because that request returns the same
    // player, as checked below.
    const engine::AudioSource& source = sourceOf(first);
    EXPECT_FALSE(source.loop);
    EXPECT_EQ(source.spatialBlend, 0.0f);
    EXPECT_EQ(source.volume, 1.0f);
    frames(60); // a second into a 4.5 s cheer
    EXPECT_GT(source.time(), 0.9f);

    EXPECT_EQ(sound().playSoundSFX(SOUND_NAME::Crowd_Goal), first);
    // No frame has run since the request, so the time is exactly zero.
    EXPECT_EQ(source.time(), 0.0f) << "started again from its beginning";
    frames(1);
    EXPECT_EQ(voicesOf("Sound/crowd_goal"), 1);
    std::vector<engine::AudioSource*> sources;
    sound().sceneObject().getComponentsInChildren(sources);
    // The theme the scene started and one player for each effect, made at set-up: the cheer
    // played twice still has the one.
    EXPECT_EQ(sources.size(), 1u + static_cast<std::size_t>(SOUND_NAME::BG_Crowd));
    EXPECT_EQ(std::count_if(sources.begin(), sources.end(),
                            [&](const engine::AudioSource* s) { return s->clip() == source.clip(); }),
              1);
}

TEST_F(SoundTest, AStalePlayerIsDroppedAndReplaced) {
    // Held by handle, not by pointer, so that the test can ask whether the object is still alive
    // after it was destroyed.
    const engine::Handle<engine::SceneObject> first = sound().playSoundSFX(SOUND_NAME::Whistle);
    first->destroy();
    frames(1);
    ASSERT_FALSE(first.alive());
    // The manager still had the destroyed player on record, so this request has to notice that and
    // make a new one under the same name.
    engine::SceneObject* second = sound().playSoundSFX(SOUND_NAME::Whistle);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->name(), "Whistle");
    EXPECT_TRUE(sourceOf(second).isPlaying());
    EXPECT_EQ(sound().effectPlayer(SOUND_NAME::Whistle), second);
}

TEST_F(SoundTest, ThemesSwitchStopTheOldOneAndComeBackFromTheirStartAtFullVolume) {
    EXPECT_EQ(sound().currentTheme(), SOUND_NAME::BG_Crowd) << "the swipe scene starts the crowd";
    engine::SceneObject* crowd = sound().themePlayer(SOUND_NAME::BG_Crowd);
    engine::AudioSource& crowdSource = sourceOf(crowd);
    EXPECT_TRUE(crowdSource.loop);
    EXPECT_TRUE(crowdSource.isPlaying());
    // Moves the theme away from zero, so that an unchanged time below proves it was not started
    // again.
    frames(30);
    const float at = crowdSource.time();
    // Null here means that nothing was done, not that the theme could not be played.
    EXPECT_EQ(sound().playSoundBackGround(SOUND_NAME::BG_Crowd), nullptr) << "already the theme";
    EXPECT_EQ(crowdSource.time(), at) << "not restarted";

    engine::SceneObject* menu = sound().playSoundBackGround(SOUND_NAME::BG_Menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->name(), "BG_Menu");
    EXPECT_TRUE(sourceOf(menu).loop);
    EXPECT_TRUE(sourceOf(menu).isPlaying());
    EXPECT_FALSE(crowdSource.isPlaying());
    EXPECT_EQ(sound().themePlayer(SOUND_NAME::BG_Crowd), crowd) << "stopped, still registered";
    EXPECT_EQ(sound().currentTheme(), SOUND_NAME::BG_Menu);

    // Lowered by hand to show that coming back as the theme sets the volume to 1 again and does
    // not keep what the source had.
    crowdSource.volume = 0.2f;
    frames(30);
    EXPECT_EQ(sound().playSoundBackGround(SOUND_NAME::BG_Crowd), crowd);
    EXPECT_TRUE(crowdSource.isPlaying());
    EXPECT_EQ(crowdSource.time(), 0.0f);
    EXPECT_EQ(crowdSource.volume, 1.0f);
    EXPECT_FALSE(sourceOf(menu).isPlaying());
    frames(1);
    // The two counts are added, so the check fails both when the themes overlap and when neither
    // plays.
    EXPECT_EQ(voicesOf("Sound/BG_crowd") + voicesOf("Sound/BG_Football_Menu"), 1);
}

TEST_F(SoundTest, TheSwitchesMuteEveryPlayerOfTheirRegistryAndAMutedThemeRunsOn) {
    // Switched off before the request, to show that a muted effect is still started and runs
    // silently.
    sound().IsSFXOn(false);
    engine::AudioSource& effect = sourceOf(sound().playSoundSFX(SOUND_NAME::Crowd_Goal));
    EXPECT_TRUE(effect.mute) << "muted by the re-check that ends its own request";
    EXPECT_TRUE(effect.isPlaying());
    engine::AudioSource& theme = sourceOf(sound().themePlayer(SOUND_NAME::BG_Crowd));
    EXPECT_FALSE(theme.mute);

    sound().IsBGMusicOn(false);
    EXPECT_TRUE(theme.mute);
    const float at = theme.time();
    // Half a second, which also leaves the 4.5 s cheer still playing for the unmuting below.
    frames(30);
    EXPECT_GT(theme.time(), at) << "a muted theme keeps running";

    // Only the effects come back. The theme stays muted because each switch governs its own
    // registry.
    sound().IsSFXOn(true);
    EXPECT_FALSE(effect.mute) << "unmuted while still sounding";
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_TRUE(theme.mute);
    sound().IsBGMusicOn(true);
    EXPECT_FALSE(theme.mute);
}

TEST_F(SoundTest, EachReCheckRaisesTheEventOnceWithTheSwitchesAsTheyAre) {
    using States = std::vector<std::pair<bool, bool>>;
    // Drops what was recorded before, so that only the next call's events are compared.
    recheckStates.clear();
    sound().IsSFXOn(false);
    EXPECT_EQ(recheckStates, (States{{true, false}}));
    recheckStates.clear();
    // Two requests but one event: the effect ends with a re-check, while asking for the current
    // theme returns early without one.
    sound().playSoundSFX(SOUND_NAME::Button);
    sound().playSoundBackGround(SOUND_NAME::BG_Crowd); // the current theme: nothing happens
    EXPECT_EQ(recheckStates, (States{{true, false}}));
    // Both switches must be on before the table below, whose first row starts from that state.
    sound().IsSFXOn(true);

    // The order matters, since each action starts from the state the one before it left: off,
    // recovered, paused, resumed.
    const std::pair<const char*, std::function<void()>> twice[] = {
        {"turnOffSoundTemporary", [this] { sound().turnOffSoundTemporary(); }},
        {"recoverSoundState", [this] { sound().recoverSoundState(); }},
        {"pause", [this] { world().setPaused(true); }},
        {"resume", [this] { world().setPaused(false); }},
    };
    // Effects switch first, music second.
    const States expected[] = {{{true, false}, {false, false}},
                               {{false, true}, {true, true}},
                               {{true, false}, {false, false}},
                               {{false, true}, {true, true}}};
    for (std::size_t i = 0; i < std::size(twice); ++i) {
        recheckStates.clear();
        twice[i].second();
        EXPECT_EQ(recheckStates, expected[i]) << twice[i].first;
    }
}

TEST_F(SoundTest, PauseMutesForItsLengthButAfterATemporaryMuteEverythingStaysOff) {
    engine::AudioSource& theme = sourceOf(sound().themePlayer(SOUND_NAME::BG_Crowd));
    const std::size_t from = traceSize();
    world().setPaused(true);
    EXPECT_TRUE(theme.mute);
    world().setPaused(false);
    EXPECT_FALSE(theme.mute);
    // The effects switch itself is back on, not just the theme's mute.
    EXPECT_TRUE(sound().IsSFXOn());
    std::vector<std::string> logs;
    for (std::size_t i = from; i < traceSize(); ++i)
        if (session->trace().lines()[i]["event"] == "log") logs.push_back(session->trace().lines()[i]["text"]);
    // Only log lines are compared, and the whole list, so each change of the pause state must log
    // exactly once.
    EXPECT_EQ(logs, (std::vector<std::string>{"Pause : True", "Pause : False"}));

    // The temporary mute and the pause keep their saved state in the same place. The mute saves on
    // and on, then the pause saves off and off over it, so resuming and recovering both bring back
    // off.
    sound().turnOffSoundTemporary();
    world().setPaused(true);
    world().setPaused(false);
    EXPECT_FALSE(sound().IsSFXOn());
    EXPECT_FALSE(sound().IsBGMusicOn());
    EXPECT_TRUE(theme.mute);
    sound().recoverSoundState();
    EXPECT_FALSE(sound().IsSFXOn()) << "the pause saved the switched-off state over the earlier one";
    EXPECT_FALSE(sound().IsBGMusicOn());
}

// A point to aim at, across and up, with the sounds the result should bring.
struct Verdict {
    glm::vec2 at;
    std::vector<std::string> sounds; // after the kick's own
};

TEST_F(SoundTest, TheVerdictPlaysTheGoalSignalAndTheCheerOrTheGroan) {
    // A shot into the middle brings the plain signal. One high and wide, 3.2 across and still
    // inside the post that the next test aims at with 3.66, brings the extra signal. At 9 the ball
    // misses, and only the groan is heard.
    const Verdict cases[] = {
        {{0.0f, 1.0f}, {"Sound/ball_hit_goal_signal", "Sound/crowd_goal"}},
        {{3.2f, 2.2f}, {"Sound/ball_hit_goal_extra_signal", "Sound/crowd_goal"}},
        {{9.0f, 1.0f}, {"Sound/crowd_out"}},
    };
    // A slowed kick could take six real seconds, or 360 frames, which is more than the 300 allowed
    // below.
    game::SlowMotion::share->_mode = "Never";
    for (const Verdict& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        placeBall(0.0f, -16.0f);
        const std::size_t from = traceSize();
        const std::size_t before = verdicts().size();
        kickAt(c.at);
        for (int i = 0; i < 300 && verdicts().size() == before; ++i)
            frames(1);
        ASSERT_GT(verdicts().size(), before);
        // The kick's own sound comes first in every case. The lists are compared whole, so a
        // missing, repeated or misplaced sound fails, and so does a ball that touches the frame on
        // its way.
        std::vector<std::string> expected{"Sound/shoot"};
        expected.insert(expected.end(), c.sounds.begin(), c.sounds.end());
        EXPECT_EQ(soundsSince(from), expected) << verdicts().back().dump();
    }
}

TEST_F(SoundTest, ThePostRingsWhenTheBallHitsIt) {
    placeBall(0.0f, -16.0f);
    const std::size_t from = traceSize();
    // Straight at the post, at a height of 1.
    kickAt({3.66f, 1.0f});
    frames(120);
    const auto sounds = soundsSince(from);
    // Searched for, not compared as a whole list, because what the ball does after the post may
    // add other sounds.
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Sound/ball_hit_bar"), sounds.end());
}

// The settings panel's switches and the store they persist in, across two runs of the game.
TEST(SoundSettings, TheSwitchesPersistInTheStoreAndThePanelShowsThem) {
    // Declared ahead of the runs so that the directory outlives all three of them.
    testsupport::TempDir dir;
    const auto file = dir / "store.sqlite";
    // Each run builds a new world and drops it at the end, so a setting can reach the next run
    // only through the store file.
    auto run = [&](const std::function<void(engine::World&)>& play) {
        engine::World world;
        // The store has to be in place before the scene opens, so that the scene's set-up already
        // finds it.
        world.service<engine::StoreService>().use(engine::KeyValueStore::open(file));
        scenes::SceneCatalog::openNow(world, scenes::SceneOrder::kSwipe);
        world.frame(1.0f / 60.0f);
        play(world);
    };
    run([](engine::World& world) {
        auto* music = engine::findWidget<engine::Toggle>(world, "MusicToggle");
        auto* effects = engine::findWidget<engine::Toggle>(world, "SFXToggle");
        // Ends only this lambda, before the widgets are used.
        ASSERT_TRUE(music && effects);
        EXPECT_TRUE(music->isOn());
        EXPECT_TRUE(effects->isOn());
        effects->click();
        EXPECT_FALSE(SoundManager::share->IsSFXOn());
        // A pause (the window hidden) mutes everything for its length; its frozen frame shows the
        // player's switches, not the mute.
        world.setPaused(true);
        EXPECT_TRUE(music->isOn());
        EXPECT_FALSE(effects->isOn());
        world.setPaused(false);
        EXPECT_TRUE(music->isOn());
        EXPECT_FALSE(effects->isOn());
        // The whole content is compared. Music is absent because the player did not touch its
        // switch, and the pause has written nothing although it muted both.
        EXPECT_EQ(world.service<engine::StoreService>().store().all(),
                  (std::map<std::string, std::int64_t, std::less<>>{{"sfx", 0}}))
            << "only the player's choice is stored";
    });
    // The second run finds effects off from the store. Music has no entry there and comes up on.
    run([](engine::World& world) {
        EXPECT_FALSE(SoundManager::share->IsSFXOn());
        EXPECT_TRUE(SoundManager::share->IsBGMusicOn());
        EXPECT_FALSE(engine::findWidget<engine::Toggle>(world, "SFXToggle")->isOn());
        // The stored choice reaches the players as well as the panel: an effect asked for in this
        // run is muted.
        EXPECT_TRUE(sourceOfPlayer(SoundManager::share->playSoundSFX(SOUND_NAME::Shoot)).mute);
        // Turns effects on and music off, so that the third run checks both directions: a stored
        // "on" is read back as well as a stored "off".
        engine::findWidget<engine::Toggle>(world, "SFXToggle")->click();
        engine::findWidget<engine::Toggle>(world, "MusicToggle")->click();
    });
    run([](engine::World&) {
        EXPECT_TRUE(SoundManager::share->IsSFXOn());
        EXPECT_FALSE(SoundManager::share->IsBGMusicOn());
    });
}

// Every button press clicks once, in the frame of the press, whichever scene or panel holds the
// button and whether a tap or a scenario's click pressed it; a toggle still clicks once too.
TEST(ButtonClick, EveryPressPlaysTheClickOnce) {
    // The script holds the entries without their outer brackets, because it is used twice: inside
    // the scenario's text, and parsed on its own to find the expected frames.
    struct Case {
        const char* scene;
        const char* script;
    };
    const Case cases[] = {
        {"menu", R"({"frame": 5, "click": "SettingsButton"})"},
        {"menu", R"({"frame": 5, "click": "ExitButton"}, {"frame": 10, "click": "ExitNoButton"})"},
        {"menu",
         R"({"frame": 5, "pointer": "down", "at": [320, 480]}, {"frame": 6, "pointer": "up", "at": [320, 480]})"},
        {"swipe", R"({"frame": 5, "click": "NewTurnRandomButton"})"},
        {"campaign", R"({"frame": 5, "click": "PauseButton"}, {"frame": 10, "click": "ResumeButton"})"},
        {"swipe", R"({"frame": 5, "toggle": "MusicToggle", "value": false})"},
    };
    for (const Case& c : cases) {
        const std::string text = std::string(R"({"scene": ")") + c.scene +
                                 R"(", "screen": [640, 960], "frames": 20, "script": [)" + c.script + "]}";
        const auto run = testsupport::runScenario(text);
        // The run gives either trace lines or an error text. The text is read only when the
        // assertion fails, which is when the variant holds it.
        ASSERT_TRUE(std::holds_alternative<testsupport::TraceLines>(run)) << std::get<std::string>(run);
        const auto& lines = std::get<testsupport::TraceLines>(run);
        std::vector<int> clicks;
        for (const auto& line : testsupport::linesOf(lines, "sound"))
            if (line["name"] == "Sound/button") clicks.push_back(line["frame"].get<int>());
        // The expected frames come from the script itself. A pointer going down counts for nothing
        // and its release is the press, so the tap gives {6}, while the exit dialogue gives {5,
        // 10}.
        std::vector<int> presses;
        for (const auto& entry : nlohmann::json::parse(std::string("[") + c.script + "]"))
            if (!entry.contains("pointer") || entry["pointer"] == "up") presses.push_back(entry["frame"].get<int>());
        // Comparing lists of frames checks the number of clicks and their timing at once: a
        // doubled or late click fails.
        EXPECT_EQ(clicks, presses) << c.scene << ": " << c.script;
    }
}

} // namespace
