// The menu's "Watch a code": a code typed into its field plays the shared turn as `run --watch`
// does and comes back to the menu; a code that will not play shows its one-line refusal there.
#include "ScenarioTestRun.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/TextField.hpp"
#include "engine/ui/TextLabel.hpp"
#include "headless/scenario/ScenarioSession.hpp"
#include "headless/scenario/ShareCode.hpp"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using headless::ShareCode;

std::string kickCode() {
    auto parsed = headless::loadScenario(std::string(SETPIECE_SOURCE_DIR) + "/examples/kick.json");
    headless::ScenarioSession session(std::get<headless::Scenario>(std::move(parsed)));
    if (auto error = session.prepare()) ADD_FAILURE() << *error;
    session.run();
    if (session.judgedTurns().empty()) return "";
    return session.shareCode(session.judgedTurns().front()).value_or("");
}

// What `run --watch CODE` writes.
std::string watchTrace(const std::string& code) {
    auto decoded = ShareCode::decode(code);
    if (auto* refused = std::get_if<std::string>(&decoded)) return "refused: " + *refused;
    std::ostringstream out;
    headless::ScenarioSession session(std::get<ShareCode::Turn>(std::move(decoded)).scenario, &out);
    session.trace().setKeepLines(false);
    if (auto error = session.prepare()) return "refused: " + *error;
    session.run();
    return out.str();
}

// The menu with its "Watch a code" panel open and `code` typed into the field, then "Watch"
// pressed: the session after `frames` steps of its own (a watched turn's frames not counted).
struct Menu {
    std::ostringstream trace;
    headless::ScenarioSession session;
    explicit Menu(headless::Scenario scenario) : session(std::move(scenario), &trace) {}
};

std::unique_ptr<Menu> watchFromMenu(const std::string& code) {
    headless::Scenario scenario;
    scenario.scene = "menu";
    scenario.frames = 1 << 20;
    auto menu = std::make_unique<Menu>(scenario);
    menu->session.trace().setKeepLines(false);
    if (auto error = menu->session.prepare()) ADD_FAILURE() << *error;
    menu->session.step();
    menu->session.act(headless::command::Click{0, "WatchCodeButton"});
    menu->session.step();
    menu->session.act(headless::command::Type{0, "WatchCodeField", code});
    menu->session.step();
    menu->session.act(headless::command::Click{0, "WatchButton"});
    menu->session.step();
    return menu;
}

std::string refusalShown(engine::World& world) {
    const engine::SceneObject* label = world.find("WatchCodeRefusal");
    return label && label->activeInHierarchy() ? label->getComponent<engine::TextLabel>()->text() : "(not shown)";
}

} // namespace

TEST(WatchCodeMenu, AGoodCodeTypedInPlaysTheTurnAsRunWatchDoesAndComesBackToTheMenu) {
    const std::string code = kickCode();
    ASSERT_FALSE(code.empty());
    const std::string expected = watchTrace(code);
    ASSERT_NE(expected.find("GoalDetermine.EventFinishShoot"), std::string::npos);

    auto menu = watchFromMenu(code);
    ASSERT_NE(menu->session.watching(), nullptr) << refusalShown(menu->session.world());
    int steps = 0;
    while (menu->session.watching() && steps++ < 100000)
        menu->session.step();
    EXPECT_EQ(menu->session.watching(), nullptr);
    const std::string trace = menu->trace.str();
    EXPECT_NE(trace.find(expected), std::string::npos) << "the watched turn's trace differs from run --watch's";
    // Back on the menu's panel, which plays on.
    EXPECT_EQ(refusalShown(menu->session.world()), "");
    const int frame = menu->session.frame();
    menu->session.step();
    EXPECT_EQ(menu->session.frame(), frame + 1);
}

TEST(WatchCodeMenu, ACodeThatWillNotPlayShowsItsRefusalOnThePanel) {
    std::string tampered = kickCode();
    ASSERT_GT(tampered.size(), 20u);
    tampered[15] = tampered[15] == 'A' ? 'B' : 'A';
    const std::string tooLongForACode = "SP-" + std::string(ShareCode::kMaxChars, 'A');
    const struct {
        const char* what;
        std::string code;
    } cases[] = {{"not a code", "hello"}, {"tampered", tampered}, {"empty", ""}, {"too long", tooLongForACode}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto decoded = ShareCode::decode(c.code);
        ASSERT_TRUE(std::holds_alternative<std::string>(decoded));
        auto menu = watchFromMenu(c.code);
        EXPECT_EQ(menu->session.watching(), nullptr);
        const std::string shown = refusalShown(menu->session.world());
        EXPECT_EQ(shown, std::get<std::string>(decoded));
        EXPECT_TRUE(testsupport::isOneLine(shown)) << shown;
    }
    // Past what the field takes, it is cut, and a cut code is refused as such, not read in half.
    auto menu = watchFromMenu(std::string(100000, 'A'));
    EXPECT_EQ(menu->session.watching(), nullptr);
    EXPECT_NE(refusalShown(menu->session.world()).find("longer than the field takes"), std::string::npos)
        << refusalShown(menu->session.world());
}

TEST(WatchCodeMenu, TheFieldKeepsToItsLengthInWholeCharacters) {
    engine::World world;
    auto& field = world.createObject("Field").addComponent<engine::TextField>(5);
    int changes = 0;
    field.onValueChanged.subscribe([&](const std::string&) { ++changes; });
    field.type("abc");
    EXPECT_FALSE(field.truncated());
    field.type("d\xC3\xA9"); // "dé": the é's two bytes do not fit after "abcd"
    EXPECT_EQ(field.text(), "abcd");
    EXPECT_TRUE(field.truncated());
    field.type("x");
    EXPECT_EQ(field.text(), "abcdx");
    field.erase();
    field.erase();
    field.type("\xC3\xA9");
    EXPECT_EQ(field.text(), "abc\xC3\xA9");
    field.erase();
    EXPECT_EQ(field.text(), "abc");
    field.setText("abc");
    EXPECT_EQ(changes, 7); // setting the text it already has is no change
    EXPECT_FALSE(field.truncated());
    // No field holds more than the longest text, whatever it asks for.
    EXPECT_EQ(engine::TextField(std::size_t{1} << 30).maxLength(), engine::TextField::kLongestText);
}

TEST(WatchCodeMenu, AScriptTypesOnlyIntoATextFieldAndNoMoreThanAnyFieldTakes) {
    const auto refusal = [](const std::string& entry) {
        return testsupport::runScenarioText(R"({"scene": "menu", "frames": 3, "script": [)" + entry + "]}", 3)
            .refusal.value_or("(accepted)");
    };
    EXPECT_EQ(refusal(R"({"frame": 1, "type": "WatchCodeField", "text": "SP-abc"})"), "(accepted)");
    EXPECT_NE(refusal(R"({"frame": 1, "type": "PlayButton", "text": "x"})").find("\"PlayButton\" is not a text field"),
              std::string::npos);
    EXPECT_NE(refusal(R"({"frame": 1, "type": "NoSuchField", "text": "x"})").find("unknown object"), std::string::npos);
    EXPECT_NE(refusal(R"({"frame": 1, "type": "WatchCodeField"})").find("script[0]"), std::string::npos);
    const std::string tooLong(engine::TextField::kLongestText + 1, 'A');
    EXPECT_NE(refusal(R"({"frame": 1, "type": "WatchCodeField", "text": ")" + tooLong + "\"}")
                  .find("script[0].text: 131073 bytes, longer than any text field takes"),
              std::string::npos);
    EXPECT_NE(refusal(R"({"frame": 1, "type": "WatchCodeField", "text": "x", "erase": -1})").find("script[0].erase"),
              std::string::npos);
}
