// The balance reports played on several threads report what they do on one, byte for byte.
#include "headless/balance/CampaignBalance.hpp"
#include "headless/balance/HumanKeeperBalance.hpp"
#include "headless/balance/KeeperBalance.hpp"
#include "headless/balance/StrikerBalance.hpp"
#include "tests/support/TempDir.hpp"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {

struct Output {
    int status = -1;
    std::string text; // standard output, then the file written
};

Output balance(const std::string& arguments, const std::filesystem::path& out) {
    Output run;
    const std::string command =
        std::string(SETPIECE_BINARY) + " balance " + arguments + " --out '" + out.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        run.text.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.text += "\n--- file ---\n" + testsupport::readBytes(out);
    return run;
}

} // namespace

// The whole keeper report through the command, its table and its JSON file.
TEST(BalanceJobs, TheKeeperReportOnFourJobsIsTheOneOnOne) {
    const testsupport::TempDir dir;
    const Output one = balance("--jobs 1", dir / "one.json");
    const Output four = balance("--jobs 4", dir / "four.json");
    ASSERT_EQ(one.status, 0) << one.text;
    ASSERT_EQ(four.status, 0) << four.text;
    EXPECT_NE(one.text.find("\"level\": 12"), std::string::npos) << one.text;
    EXPECT_EQ(one.text, four.text);
}

// Fewer settings than the report's, over levels that differ, with the wall up and down so that
// the body check is put together from several worlds.
TEST(BalanceJobs, TheStrikerReportOnFourJobsIsTheOneOnOne) {
    headless::StrikerBalance::Settings settings = headless::StrikerBalance::standardSettings();
    settings.spots = {{0.0f, -20.0f}, {-8.0f, -22.0f}};
    settings.shotsPerSpot = 2;
    settings.curveLevels = {0.5f};
    settings.difficulties = {0.0f, 1.0f};
    const std::vector<int> levels{12, 0, 6, 3, 9};
    const auto one = headless::StrikerBalance::run(settings, levels, 1);
    const auto four = headless::StrikerBalance::run(settings, levels, 4);
    ASSERT_EQ(one.rows.size(), 2 * levels.size() * 2);
    EXPECT_EQ(one.bodies.shots, 2 * 2 * 2 * 2 * static_cast<int>(levels.size()));
    EXPECT_TRUE(one == four);
    // The rows are those of each level played alone, in the table's order (wall, then level).
    const auto alone = headless::StrikerBalance::run(settings, {6}, 1);
    ASSERT_EQ(one.rows[4].level, 6);
    EXPECT_FALSE(one.rows[4].wall);
    EXPECT_TRUE(alone.rows[0] == one.rows[4]);
}

// Every level of the shipped table, a few plays each.
TEST(BalanceJobs, TheCampaignReportOnFourJobsIsTheOneOnOne) {
    headless::CampaignBalance::Settings settings = headless::CampaignBalance::standardSettings();
    settings.attempts = 3;
    using Rows = std::vector<headless::CampaignBalance::Row>;
    const auto one = headless::CampaignBalance::run(settings, 1);
    const auto four = headless::CampaignBalance::run(settings, 4);
    ASSERT_TRUE(std::holds_alternative<Rows>(one));
    ASSERT_TRUE(std::holds_alternative<Rows>(four));
    const Rows& a = std::get<Rows>(one);
    const Rows& b = std::get<Rows>(four);
    ASSERT_GE(a.size(), 10u);
    ASSERT_EQ(a.size(), b.size());
    int wins = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].level, static_cast<int>(i));
        EXPECT_EQ(b[i].level, static_cast<int>(i));
        EXPECT_EQ(a[i].attempts, settings.attempts);
        EXPECT_EQ(b[i].attempts, settings.attempts);
        EXPECT_EQ(a[i].wins, b[i].wins) << "level " << i;
        EXPECT_EQ(a[i].shots, b[i].shots) << "level " << i;
        EXPECT_EQ(a[i].scored, b[i].scored) << "level " << i;
        EXPECT_EQ(a[i].miscounted, b[i].miscounted) << "level " << i;
        EXPECT_EQ(a[i].stalled, b[i].stalled) << "level " << i;
        wins += a[i].wins;
    }
    // Plays won and lost both: the rows are not all alike.
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, static_cast<int>(a.size()) * settings.attempts);
}

// The player-in-goal report: the same on one job and on four, and its scripted human's dives save
// more than the keeper who does nothing, who saves only what hits him.
TEST(BalanceJobs, TheHumanKeeperReportIsTheSameOnAnyJobsAndTheDivesSave) {
    headless::HumanKeeperBalance::Settings settings = headless::HumanKeeperBalance::standardSettings();
    settings.shotsPerSpot = 4;
    const auto one = headless::HumanKeeperBalance::run(settings, 1);
    EXPECT_EQ(headless::HumanKeeperBalance::run(settings, 4), one);
    ASSERT_EQ(one.rows.size(), settings.difficulties.size());
    int reacting = 0;
    int still = 0;
    for (const auto& row : one.rows) {
        EXPECT_EQ(row.reacting.shots(), settings.shotsPerSetting());
        EXPECT_EQ(row.still.shots(), settings.shotsPerSetting());
        reacting += row.reacting.saves;
        still += row.still.saves;
    }
    EXPECT_GT(reacting, still);
}
