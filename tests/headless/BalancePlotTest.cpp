/*
 * Renders hand-made keeper and campaign rows to an SVG string and checks the drawing by reading it
 * back rather than comparing text. Each SvgFile writes one document into its own temporary folder,
 * then answers XPath queries by launching xmllint and picking the values out of its output. The
 * helpers that build paths are joined into queries for a chart, a series or a class of element.
 * Expected point positions are worked out from the plot-area rectangle found in the same document,
 * so the tests hold for whatever size and margins the charts have.
 */
#include "headless/balance/BalancePlot.hpp"
#include "tests/support/TempDir.hpp"

#include <array>
#include <cstdio>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

using headless::BalancePlot;
using headless::CampaignBalance;
using headless::KeeperBalance;
using ::testing::ElementsAre;

namespace {

// The status is what pclose returns, a raw wait status and not an exit code, so compare it only
// with 0. It stays -1 when the command could not be started.
struct Output {
    int status = -1;
    std::string text;
};

Output run(const std::string& command) {
    Output out;
    // Error output is merged in, so a parser's complaint ends up in the text, where a failing
    // assertion can print it.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        out.text.append(buffer.data(), n);
    out.status = pclose(pipe);
    return out;
}

// The SVG read back by an XML parser: a file that is not well-formed XML has no answers at all.
class SvgFile {
public:
    explicit SvgFile(const std::string& svg) { testsupport::writeBytes(file_, svg); }

    Output wellFormed() const { return run(std::string(SETPIECE_XMLLINT) + " --noout '" + file_.string() + "'"); }

    // Every value of the attribute on the elements the path finds, in document order.
    std::vector<std::string> attributes(const std::string& path, const std::string& attribute) const {
        // The path sits inside double quotes for the shell, so string literals in it must use
        // single quotes, as the path helpers below do.
        const Output out = run(std::string(SETPIECE_XMLLINT) + " --xpath \"" + path + "/@" + attribute + "\" '" +
                               file_.string() + "'");
        std::vector<std::string> values;
        // The captured value is the attribute as written in the XML, with entities such as &amp;
        // left undecoded. The regex needs a name because the iterators keep a pointer to it.
        const std::regex pair(attribute + "=\"([^\"]*)\"");
        for (auto m = std::sregex_iterator(out.text.begin(), out.text.end(), pair); m != std::sregex_iterator(); ++m)
            values.push_back((*m)[1]);
        return values;
    }
    std::vector<double> numbers(const std::string& path, const std::string& attribute) const {
        std::vector<double> values;
        for (const std::string& v : attributes(path, attribute))
            values.push_back(std::stod(v));
        return values;
    }
    // The texts of the elements the path finds, in document order.
    std::vector<std::string> texts(const std::string& path) const {
        std::vector<std::string> values;
        // Elements are counted by their x attribute, so each one the path finds must carry an x.
        // One without it would shorten the count and drop the last text.
        const std::size_t count = attributes(path, "x").size();
        for (std::size_t i = 1; i <= count; ++i) {
            // The parentheses make the index count over the whole result; without them, [2] would
            // mean the second match under each parent. string() also decodes entities, so the text
            // comes back as a reader sees it.
            const Output out = run(std::string(SETPIECE_XMLLINT) + " --xpath \"string((" + path + ")[" +
                                   std::to_string(i) + "])\" '" + file_.string() + "'");
            // Drops only the one line break xmllint prints after the string.
            values.push_back(out.text.ends_with('\n') ? out.text.substr(0, out.text.size() - 1) : out.text);
        }
        return values;
    }

private:
    // Must stay declared before the file path, which is initialised from it; both are ready when
    // the constructor's body writes the file.
    testsupport::TempDir dir_;
    std::filesystem::path file_ = dir_ / "plot.svg";
};

// XPath steps that ignore the SVG namespace.
std::string element(const std::string& name) {
    // In XPath 1.0 a plain name matches only elements in no namespace, so a bare "svg" or "g"
    // would find nothing here.
    return "*[local-name()='" + name + "']";
}
std::string chart(int index) {
    return "//" + element("g") + "[@id='chart-" + std::to_string(index) + "']";
}
std::string series(int chartIndex, const std::string& name) {
    return chart(chartIndex) + "/" + element("g") + "[@data-series='" + name + "']";
}

struct Area {
    double x, y, width, height;
};

Area plotArea(const SvgFile& svg, int chartIndex) {
    const std::string rect = chart(chartIndex) + "/" + element("rect") + "[@class='plot-area']";
    const auto x = svg.numbers(rect, "x");
    const auto y = svg.numbers(rect, "y");
    const auto w = svg.numbers(rect, "width");
    const auto h = svg.numbers(rect, "height");
    // No rectangle, or more than one, gives an all-zero area, which expectPoints rejects by its
    // width.
    if (x.size() != 1 || y.size() != 1 || w.size() != 1 || h.size() != 1) return {0, 0, 0, 0};
    return {x[0], y[0], w[0], h[0]};
}

KeeperBalance::Tally tally(int saves, int shots) {
    return {.goals = shots - saves, .saves = saves, .misses = 0};
}

// Three keeper levels saving 10 %, 50 % and 90 % of all shots; the side zone had no shots at
// level 0.
std::vector<KeeperBalance::Row> keeperRows() {
    std::vector<KeeperBalance::Row> rows(3);
    const int saves[] = {1, 5, 9};
    const int centre[] = {2, 2, 3};
    const int side[] = {0, 3, 5};
    for (int i = 0; i < 3; ++i) {
        // Each tally stands alone and they need not add up: at level 4 the centre has 2 saves
        // while all shots have 1. Levels 4, 6 and 8 differ from the row indices 0 to 2, so a label
        // taken from the index would show.
        KeeperBalance::Row& row = rows[static_cast<std::size_t>(i)];
        row.level = 4 + 2 * i;
        row.all = tally(saves[i], 10);
        row.zones[KeeperBalance::Centre] = tally(centre[i], 4);
        row.zones[KeeperBalance::Side] = i == 0 ? KeeperBalance::Tally{} : tally(side[i], 6);
        row.zones[KeeperBalance::Top] = tally(0, 2);
        row.zones[KeeperBalance::Corner] = tally(1, 2);
    }
    return rows;
}

// Three levels won 100 %, 50 % and 10 % of the time; the wall up from the second on.
std::vector<CampaignBalance::Row> campaignRows() {
    std::vector<CampaignBalance::Row> rows(3);
    const int wins[] = {80, 40, 8};
    for (int i = 0; i < 3; ++i) {
        CampaignBalance::Row& row = rows[static_cast<std::size_t>(i)];
        row.level = i;
        row.setting.goals = 1 + i;
        row.setting.kicks = 3 + 2 * i;
        row.setting.wall = i > 0;
        row.setting.keeper = 2 * i;
        // Distances run 12 to 14, 16 to 18 and 20 to 22, whose midpoints 13, 17 and 21 are the
        // "metres out" cells expected below.
        row.setting.nearest = 12.0f + 4.0f * i;
        row.setting.farthest = 14.0f + 4.0f * i;
        row.attempts = 80;
        row.wins = wins[i];
        row.shots = 100;
        row.scored = 60 - 20 * i;
    }
    return rows;
}

// Where the chart puts a rate at the i-th of n levels: columns of equal width, 100 % at the top.
double expectedX(const Area& a, int i, int n) {
    // The half step centres the point in its column: with x 60, width 300 and 3 levels, level 1
    // lies at 60 + 1.5 * 100 = 210.
    return a.x + (i + 0.5) * a.width / n;
}
double expectedY(const Area& a, double percent) {
    // SVG's y grows downwards, so 100 % is at the area's top edge and 0 % at y plus height.
    return a.y + (1.0 - percent / 100.0) * a.height;
}

// Each pair is a column index and a percentage. The column count is passed separately because a
// series with a gap has fewer points than columns. A failed ASSERT leaves only this helper, and
// the calling test goes on.
void expectPoints(const SvgFile& svg, int chartIndex, const std::string& name,
                  const std::vector<std::pair<int, double>>& points, int columns) {
    const Area area = plotArea(svg, chartIndex);
    ASSERT_GT(area.width, 0.0) << "chart " << chartIndex << " has one plot area";
    const auto cx = svg.numbers(series(chartIndex, name) + "/" + element("circle"), "cx");
    const auto cy = svg.numbers(series(chartIndex, name) + "/" + element("circle"), "cy");
    ASSERT_EQ(cx.size(), points.size()) << name;
    ASSERT_EQ(cy.size(), points.size()) << name;
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(cx[i], expectedX(area, points[i].first, columns), 0.01) << name << " point " << i;
        EXPECT_NEAR(cy[i], expectedY(area, points[i].second), 0.01) << name << " point " << i;
    }
}

} // namespace

TEST(BalancePlot, IsOneWellFormedSvgDocumentWithBothChartsTitledAndTheirAxesLabelled) {
    const SvgFile svg(BalancePlot::svg(keeperRows(), CampaignBalance::standardSettings(), campaignRows()));
    const Output check = svg.wellFormed();
    // Stops here on a broken document, since the queries below would then say nothing useful.
    ASSERT_EQ(check.status, 0) << check.text;
    EXPECT_EQ(check.text, "");
    EXPECT_EQ(svg.attributes("/" + element("svg"), "viewBox").size(), 1u);

    EXPECT_THAT(svg.texts(chart(0) + "/" + element("text") + "[@class='title']"),
                ElementsAre("Keeper: shots saved by keeper level"));
    EXPECT_THAT(svg.texts(chart(1) + "/" + element("text") + "[@class='title']"),
                ElementsAre("Campaign: levels won by a kicker of fixed skill"));
    const std::vector<std::string> percents{"0%", "20%", "40%", "60%", "80%", "100%"};
    for (int c = 0; c < 2; ++c)
        EXPECT_EQ(svg.texts(chart(c) + "/" + element("text") + "[@class='tick-y']"), percents) << c;
    EXPECT_THAT(svg.texts(chart(0) + "/" + element("text") + "[@class='tick-x']"), ElementsAre("4", "6", "8"));
    // The campaign's levels as the level buttons number them, from 1.
    EXPECT_THAT(svg.texts(chart(1) + "/" + element("text") + "[@class='tick-x']"), ElementsAre("1", "2", "3"));
    EXPECT_THAT(svg.texts(chart(0) + "/" + element("text") + "[@class='axis-name']"),
                ElementsAre("shots saved", "keeper level"));
    EXPECT_THAT(svg.texts(chart(1) + "/" + element("text") + "[@class='axis-name']"),
                ElementsAre("plays won, kicks scored", "level"));

    // A legend entry for every series, in the order they are listed.
    const std::string legend = "/" + element("g") + "[@class='legend']/" + element("text");
    EXPECT_THAT(svg.texts(chart(0) + legend), ElementsAre("all shots", "centre", "side", "top", "top corner"));
    EXPECT_THAT(svg.texts(chart(1) + legend), ElementsAre("levels won", "kicks that scored"));
}

TEST(BalancePlot, EachRateIsAPointInItsLevelsColumnAtItsHeightAndAZoneWithoutShotsIsAGap) {
    const SvgFile svg(BalancePlot::svg(keeperRows(), CampaignBalance::standardSettings(), campaignRows()));
    expectPoints(svg, 0, "all shots", {{0, 10.0}, {1, 50.0}, {2, 90.0}}, 3);
    expectPoints(svg, 0, "centre", {{0, 50.0}, {1, 50.0}, {2, 75.0}}, 3);
    // Column 0 is absent because that tally is empty, and 5 saves of 6 shots give 83.33 %.
    expectPoints(svg, 0, "side", {{1, 50.0}, {2, 500.0 / 6.0}}, 3);
    // No saves from 2 shots is a real rate of 0 %, drawn on the bottom edge, unlike a zone without
    // shots.
    expectPoints(svg, 0, "top", {{0, 0.0}, {1, 0.0}, {2, 0.0}}, 3);
    expectPoints(svg, 1, "levels won", {{0, 100.0}, {1, 50.0}, {2, 10.0}}, 3);
    expectPoints(svg, 1, "kicks that scored", {{0, 60.0}, {1, 40.0}, {2, 20.0}}, 3);

    // The line skips the gap: it starts at the first point there is.
    const auto side = svg.attributes(series(0, "side") + "/" + element("path"), "d");
    ASSERT_EQ(side.size(), 1u);
    // One M means a single unbroken stroke through columns 1 and 2.
    EXPECT_EQ(std::count(side[0].begin(), side[0].end(), 'M'), 1) << side[0];
    // The emphasised series says its values, rounded, above its points.
    EXPECT_THAT(svg.texts(series(1, "levels won") + "/" + element("text")), ElementsAre("100", "50", "10"));
}

TEST(BalancePlot, TheCampaignChartShadesTheWallLevelsAndListsEachLevelsSetting) {
    const SvgFile svg(BalancePlot::svg(keeperRows(), CampaignBalance::standardSettings(), campaignRows()));
    const Area area = plotArea(svg, 1);
    const std::string band = chart(1) + "/" + element("rect") + "[@class='band']";
    // Neighbouring wall levels share one band: levels 1 and 2 of three give a rectangle starting a
    // third of the way across and two thirds wide.
    ASSERT_EQ(svg.numbers(band, "x").size(), 1u);
    EXPECT_NEAR(svg.numbers(band, "x")[0], area.x + area.width / 3, 0.01);
    EXPECT_NEAR(svg.numbers(band, "width")[0], 2 * area.width / 3, 0.01);
    EXPECT_THAT(svg.texts(chart(1) + "/" + element("text") + "[@class='band-name']"), ElementsAre("wall up"));
    EXPECT_THAT(svg.texts(chart(1) + "/" + element("text") + "[@class='row-name']"),
                ElementsAre("goals", "kicks", "metres out", "keeper"));
    // The cells come row by row, three levels to a row, in the order of the row names above.
    EXPECT_THAT(svg.texts(chart(1) + "/" + element("text") + "[@class='row-cell']"),
                ElementsAre("1", "2", "3", "3", "5", "7", "13", "17", "21", "0", "2", "4"));
    EXPECT_TRUE(svg.texts(chart(0) + "/" + element("text") + "[@class='band-name']").empty());
}

// An unescaped & or < would make the document malformed, and escaping twice would survive decoding
// as visible entities, so the title must read back exactly as it was set. The quotes in the series
// name test escaping where a name is written into an attribute.
TEST(BalancePlot, TextFromAChartIsEscaped) {
    headless::LineChart chart;
    chart.title = "Goals & saves <by level>";
    chart.xs = {1};
    chart.series.push_back(
        {.name = "\"all\"", .colour = "#000", .values = {50.0}, .emphasised = false, .dashed = false});
    const SvgFile svg(headless::svgDocument({chart}));
    ASSERT_EQ(svg.wellFormed().status, 0) << svg.wellFormed().text;
    EXPECT_THAT(svg.texts("//" + element("text") + "[@class='title']"), ElementsAre("Goals & saves <by level>"));
}
