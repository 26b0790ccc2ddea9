#include "ConsentRun.hpp"

#include "engine/core/Resources.hpp"
#include "tests/support/TempDir.hpp"

#include <fstream>
#include <optional>
#include <utility>

using consent_test::classicRun;
using consent_test::consentRun;
using consent_test::linesOf;
using consent_test::simulator;
using engine::ConsentStatus;

namespace {

// 3.3 s: the whole exchange, before the scene moves on at 5 s.
constexpr int kBeforeHandOff = 200;

nlohmann::json statusAtFrame1(const char* status) {
    return {{"script", {{{"frame", 1}, {"call", "Consent.status"}, {"args", {status}}}}}};
}

nlohmann::json clicks(std::initializer_list<std::pair<int, const char*>> at) {
    nlohmann::json script = nlohmann::json::array();
    for (const auto& [frame, button] : at)
        script.push_back({{"frame", frame}, {"click", button}});
    return {{"script", script}};
}

} // namespace

// Whatever the answers, nothing is logged: only errors are.
TEST(ConsentFlow, TheStatusAndTheFormsAvailabilityDecideWhatIsLoadedAndShown) {
    struct Case {
        const char* what;
        nlohmann::json more;
        int loads;
        int shows;
        ConsentStatus status;
    };
    const Case cases[] = {
        {"a fresh store in the EEA: required, so shown", {}, 1, 1, ConsentStatus::Required},
        {"not required with a form available: loaded, not shown", statusAtFrame1("NotRequired"), 1, 0,
         ConsentStatus::NotRequired},
        {"consent given at an earlier launch: loaded, not shown",
         {{"store", {{"consent", 1}}}},
         1,
         0,
         ConsentStatus::Obtained},
        {"no form available: nothing loaded",
         {{"set", {{"Consent.formAvailable", false}}}},
         0,
         0,
         ConsentStatus::Required},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto session = classicRun(kBeforeHandOff, c.more);
        ASSERT_TRUE(session);
        const auto& calls = simulator(*session).calls();
        EXPECT_EQ(calls.updates, 1);
        EXPECT_EQ(calls.loads, c.loads);
        EXPECT_EQ(calls.shows, c.shows);
        EXPECT_EQ(linesOf(*session, "shown", "object", "ConsentForm").size(), static_cast<std::size_t>(c.shows));
        EXPECT_EQ(simulator(*session).formShown(), c.shows == 1);
        EXPECT_EQ(simulator(*session).consentStatus(), c.status);
        EXPECT_EQ(linesOf(*session, "log"), consent_test::Lines{});
    }
}

TEST(ConsentFlow, AFormDismissedWithoutConsentComesBackUntilThePlayerConsents) {
    // The form is up 0.4 s after start (frame 25) and again 0.2 s after each refusal.
    auto session =
        classicRun(kBeforeHandOff, clicks({{40, "RefuseButton"}, {80, "RefuseButton"}, {120, "ConsentButton"}}));
    ASSERT_TRUE(session);
    const auto shown = linesOf(*session, "shown", "object", "ConsentForm");
    const auto hidden = linesOf(*session, "hidden", "object", "ConsentForm");
    ASSERT_EQ(shown.size(), 3u);
    ASSERT_EQ(hidden.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_LT(shown[i]["frame"], hidden[i]["frame"]);
    const auto& calls = simulator(*session).calls();
    EXPECT_EQ(calls.loads, 4) << "loaded again after every dismissal, the consent's too";
    EXPECT_EQ(calls.shows, 3) << "but not shown once consent is obtained";
    EXPECT_EQ(simulator(*session).consentStatus(), ConsentStatus::Obtained);
    const auto stored = linesOf(*session, "store");
    ASSERT_EQ(stored.size(), 1u) << "a refusal is not kept";
    EXPECT_EQ(stored[0]["key"], "consent");
    EXPECT_EQ(stored[0]["value"], 1);
    EXPECT_EQ(linesOf(*session, "log"), consent_test::Lines{});
}

TEST(ConsentFlow, AnErrorAtAnyStepEndsTheExchangeWithOneErrorLineFromItsRecord) {
    struct Case {
        const char* failing;
        std::string line;
        int loads;
        int shows;
    };
    const Case cases[] = {
        {"Consent.failUpdate", "Consent error 1: the consent information could not be updated", 0, 0},
        {"Consent.failLoad", "Consent error 3: the consent form could not be loaded", 1, 0},
        {"Consent.failShow", "Consent error 4: the consent form could not be shown", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        auto session = classicRun(kBeforeHandOff, {{"set", {{c.failing, true}}}});
        ASSERT_TRUE(session);
        const auto logs = linesOf(*session, "log");
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_EQ(logs[0]["level"], "error");
        EXPECT_EQ(logs[0]["text"], c.line);
        const auto& calls = simulator(*session).calls();
        EXPECT_EQ(calls.updates, 1);
        EXPECT_EQ(calls.loads, c.loads);
        EXPECT_EQ(calls.shows, c.shows);
        EXPECT_TRUE(linesOf(*session, "shown", "object", "ConsentForm").empty());
    }
}

// The hand-off waits 5 s of real time whether the form is up, answered, or not yet asked for
// because the SDK is slower than the wait; answers that come after it reach nobody, and the game
// goes on to the menu, whose buttons work.
TEST(ConsentFlow, TheSceneMovesOnAfterFiveSecondsWhateverTheFormDoes) {
    struct Case {
        const char* what;
        nlohmann::json more;
    };
    nlohmann::json slow{{"set", {{"Consent.latency", 6.0}}}};
    slow["script"] = {{{"frame", 400}, {"click", "PlayButton"}}};
    nlohmann::json unanswered{{"script", {{{"frame", 400}, {"click", "PlayButton"}}}}};
    nlohmann::json refusing = clicks({{40, "RefuseButton"}, {290, "RefuseButton"}, {400, "PlayButton"}});
    const Case cases[] = {
        {"the form left up", unanswered},
        {"the form refused just before the wait ends", refusing},
        {"answers slower than the wait", slow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto session = classicRun(440, c.more);
        ASSERT_TRUE(session);
        const auto loading = linesOf(*session, "scene", "name", "loading");
        ASSERT_EQ(loading.size(), 1u);
        EXPECT_GE(loading[0]["real"].get<double>(), 5.0);
        EXPECT_LT(loading[0]["real"].get<double>(), 5.05);
        EXPECT_EQ(linesOf(*session, "scene", "name", "menu").size(), 1u);
        EXPECT_EQ(linesOf(*session, "shown", "object", "ModeSelectionPanel").size(), 1u);
        EXPECT_FALSE(simulator(*session).formShown());
        EXPECT_TRUE(linesOf(*session, "log", "level", "error").empty());
    }
}

TEST(ConsentFlow, TheLateAnswerOfASlowSdkFindsTheExchangeGone) {
    auto session = classicRun(440, {{"set", {{"Consent.latency", 6.0}}}});
    ASSERT_TRUE(session);
    // The refresh was answered at 6 s, in the loading screen; no form was asked for after it.
    EXPECT_EQ(simulator(*session).consentStatus(), ConsentStatus::Required);
    EXPECT_EQ(simulator(*session).calls().loads, 0);
}

TEST(ConsentFlow, TheRequestPutsTheConfiguredTestDeviceInTheEea) {
    std::ifstream shipped(engine::Resources().root() / "config/consent.json");
    const std::string id = nlohmann::json::parse(shipped).at("testDeviceHashedId");
    auto session = classicRun(2);
    ASSERT_TRUE(session);
    const auto& request = simulator(*session).lastRequest();
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->tagForUnderAgeOfConsent);
    EXPECT_EQ(request->debugGeography, engine::DebugGeography::EEA);
    EXPECT_EQ(request->testDeviceHashedIds, std::vector<std::string>{id});
}

// Launches one after another on one data folder, as the window's are.
TEST(ConsentFlow, APlayerWhoConsentedIsNotAskedAgainOneWhoRefusedIs) {
    struct Case {
        const char* button;
        int shownNextLaunch;
    };
    for (const Case c : {Case{"ConsentButton", 0}, Case{"RefuseButton", 1}}) {
        SCOPED_TRACE(c.button);
        testsupport::TempDir data;
        ASSERT_TRUE(classicRun(kBeforeHandOff, clicks({{40, c.button}}), {}, data.path()));
        auto next = classicRun(kBeforeHandOff, {}, {}, data.path());
        ASSERT_TRUE(next);
        EXPECT_EQ(linesOf(*next, "shown", "object", "ConsentForm").size(), static_cast<std::size_t>(c.shownNextLaunch));
        EXPECT_EQ(simulator(*next).calls().loads, 1);
    }
}

namespace {

// The frame and real time the consent scene handed off to the loading screen at, if it did.
std::optional<std::pair<int, double>> handOff(headless::ScenarioSession& session) {
    for (const auto& line : session.trace().linesOf("scene"))
        if (line["name"] == "loading") return std::pair{line["frame"].get<int>(), line["real"].get<double>()};
    return std::nullopt;
}

} // namespace

// The form waits for the player however long they read it, and the screen moves on in the frame
// after the answer, whichever it is; a refusal is kept for the next launch.
TEST(ConsentFlow, TheScreenWaitsForTheFormAndMovesOnAtTheAnswer) {
    auto reading = consentRun(900);
    ASSERT_TRUE(reading);
    EXPECT_FALSE(handOff(*reading)) << "15 s with the form up";
    EXPECT_TRUE(simulator(*reading).formShown());

    for (const char* button : {"ConsentButton", "RefuseButton"}) {
        SCOPED_TRACE(button);
        auto session = consentRun(400, clicks({{300, button}}));
        ASSERT_TRUE(session);
        const auto off = handOff(*session);
        ASSERT_TRUE(off);
        EXPECT_EQ(off->first, 301);
        EXPECT_EQ(simulator(*session).calls().shows, 1) << "not asked again this launch";
    }
}

// Settled before any form shows: the title stays its 1 s and not a frame more.
TEST(ConsentFlow, ConsentSettledWithoutAFormLeavesTheTitleAfterItsSecond) {
    const nlohmann::json cases[] = {
        {{"store", {{"consent", 1}}}},
        statusAtFrame1("NotRequired"),
        {{"set", {{"Consent.formAvailable", false}}}},
        {{"set", {{"Consent.failUpdate", true}}}},
        {{"set", {{"Consent.failLoad", true}}}},
        {{"set", {{"Consent.failShow", true}}}},
    };
    for (const auto& more : cases) {
        SCOPED_TRACE(more.dump());
        auto session = consentRun(120, more);
        ASSERT_TRUE(session);
        const auto off = handOff(*session);
        ASSERT_TRUE(off);
        EXPECT_GE(off->second, 1.0);
        EXPECT_LT(off->second, 1.0 + 1.5 / 60.0);
    }
}

// An SDK that leaves its request unanswered is not waited for past 5 s of silence.
TEST(ConsentFlow, AnUnansweredRequestIsNotWaitedForLong) {
    auto session = consentRun(400, {{"set", {{"Consent.latency", 600.0}}}});
    ASSERT_TRUE(session);
    const auto off = handOff(*session);
    ASSERT_TRUE(off);
    EXPECT_NEAR(off->second, 5.0, 1.5 / 60.0);
}
