/*
 * Runs the consent scene on a temporary assets folder and checks what its config/consent.json does
 * to the SDK simulator. One test writes faulty files in turn, the other a good one. The good file
 * and the faulty ones with fields all say "formAvailable": false, so the number of loads tells
 * whether a file took effect. classicRun returns after its last frame, so the log, the request and
 * the call counts are read when the exchange is over.
 */
#include "ConsentRun.hpp"

#include "engine/core/Log.hpp"
#include "tests/support/TempDir.hpp"

#include <filesystem>

using consent_test::classicRun;
using consent_test::simulator;

namespace {

// Has the form the error messages ask for, 32 upper-case hexadecimal digits, so a row that uses it
// fails on its other field alone.
constexpr const char* kId = "00FF00FF00FF00FF00FF00FF00FF00FF";

} // namespace

// A file that is not right is refused whole with one error line naming it: the request then
// lists no test device, which the SDK places outside the EEA, so the form is loaded but not
// shown, and nothing else of the file is set (its "formAvailable": false would stop the load).
TEST(ConsentConfig, AFaultyFileIsOneErrorLineNamingItAndSetsNothing) {
    testsupport::TempDir assets;
    std::filesystem::create_directories(assets / "config");
    testsupport::writeBytes(assets / "config/pacing.json", R"({"classic": true})");
    const std::string file = (assets / "config/consent.json").string();
    const std::string off = R"("Consent": {"formAvailable": false})";
    struct Case {
        std::string text;
        std::string message;
    };
    // The rows go from a wrong top-level type, through a missing, lower-case, 31-digit and numeric
    // id, to a good id beside a bad Consent field, and end with text that is not JSON. A message
    // may be just the beginning of the line.
    const Case cases[] = {
        {"[]", file + ": expected an object with \"testDeviceHashedId\", got []"},
        {"{" + off + "}", file + ": testDeviceHashedId: expected 32 upper-case hexadecimal digits, got nothing"},
        {R"({"testDeviceHashedId": "00ff00ff00ff00ff00ff00ff00ff00ff", )" + off + "}",
         file + ": testDeviceHashedId: expected 32 upper-case hexadecimal digits, got "
                "\"00ff00ff00ff00ff00ff00ff00ff00ff\""},
        {R"({"testDeviceHashedId": "00FF00FF00FF00FF00FF00FF00FF00F", )" + off + "}",
         file + ": testDeviceHashedId: expected 32 upper-case hexadecimal digits, got "
                "\"00FF00FF00FF00FF00FF00FF00FF00F\""},
        {R"({"testDeviceHashedId": 12, )" + off + "}",
         file + ": testDeviceHashedId: expected 32 upper-case hexadecimal digits, got 12"},
        {R"({"testDeviceHashedId": ")" + std::string(kId) + R"(", "Consent": {"formAvailable": false, "latency": -1}})",
         file + ": Consent.latency: expected "},
        {R"({"testDeviceHashedId": ")" + std::string(kId) + R"(", "Consent": {"formAvailable": false, "latncy": 1}})",
         file + ": Consent.latncy: unknown field \"Consent.latncy\""},
        {"{", file + ":1:2: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        testsupport::writeBytes(assets / "config/consent.json", c.text);
        // The scene is built, and its file read, before the trace starts.
        engine::LogCapture log;
        // 60 frames are 1 s, and with 0.2 s per answer the load is answered by about 0.4 s, so a
        // form that was going to show would have.
        auto session = classicRun(60, {}, assets.path());
        ASSERT_TRUE(session);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
        // rfind from position 0 finds the message at the very start or not at all, which makes
        // this a prefix test.
        EXPECT_EQ(log.lines()[0].text.rfind(c.message, 0), 0u) << log.lines()[0].text;
        EXPECT_EQ(log.lines()[0].text.find('\n'), std::string::npos);
        const auto& sdk = simulator(*session);
        ASSERT_TRUE(sdk.lastRequest());
        EXPECT_TRUE(sdk.lastRequest()->testDeviceHashedIds.empty());
        EXPECT_EQ(sdk.consentStatus(), engine::ConsentStatus::NotRequired);
        EXPECT_EQ(sdk.calls().loads, 1);
        EXPECT_EQ(sdk.calls().shows, 0);
    }
}

TEST(ConsentConfig, AGoodFileSetsTheTestDeviceAndTheSimulator) {
    testsupport::TempDir assets;
    std::filesystem::create_directories(assets / "config");
    testsupport::writeBytes(assets / "config/pacing.json", R"({"classic": true})");
    testsupport::writeBytes(assets / "config/consent.json", R"({"testDeviceHashedId": ")" + std::string(kId) +
                                                                R"(", "Consent": {"formAvailable": false}})");
    engine::LogCapture log;
    auto session = classicRun(60, {}, assets.path());
    ASSERT_TRUE(session);
    EXPECT_TRUE(log.lines().empty());
    const auto& sdk = simulator(*session);
    EXPECT_EQ(sdk.lastRequest()->testDeviceHashedIds, std::vector<std::string>{kId});
    // Being listed puts the device in the EEA, hence Required here against NotRequired for the
    // faulty files, and no load against their one.
    EXPECT_EQ(sdk.consentStatus(), engine::ConsentStatus::Required);
    EXPECT_EQ(sdk.calls().loads, 0);
}
