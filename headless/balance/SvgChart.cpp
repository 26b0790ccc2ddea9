/*
 * Turns line charts into one SVG document, stacked from top to bottom. The document is sized first
 * from the summed chart heights, then each chart is written into a shared string stream at a
 * running top offset. A small frame object maps column numbers and percentages to page pixels, so
 * bands, ticks, table cells and points line up. SVG paints in document order, so the order of the
 * writes decides what covers what: bands, grid, border, plain series, emphasised series. Text goes
 * through an escaping helper on its way out.
 */
#include "headless/balance/SvgChart.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace headless {

namespace {

constexpr double kWidth = 1000;
constexpr double kPlotLeft = 80;
constexpr double kPlotWidth = 720;
// 80 + 720 + 24 = 824, which leaves 176 px of the page's width for the legend's line samples and
// names.
constexpr double kLegendLeft = kPlotLeft + kPlotWidth + 24;
constexpr double kPlotTop = 78; // below the title and subtitle
constexpr double kPlotHeight = 300;
constexpr double kRowHeight = 16;
constexpr double kGap = 36;            // between two charts
constexpr double kNarrowestLabel = 18; // px between two x labels at the least
constexpr int kYStep = 20;             // % between two y ticks

// Escapes what would end a text node or a double-quoted attribute, so the result fits both places.
// Going character by character means the ampersands it adds are not escaped again.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Coordinates to a hundredth of a pixel, which no viewer can tell from exact.
std::string num(double v) {
    char text[32];
    // A number too long for the buffer is cut short rather than written past its end.
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// Where the chart's parts lie on the page, from its top.
struct Frame {
    double top = 0;
    // Must be at least 1, because the column width is the plot's width divided by it. Ten columns
    // are 72 px wide, with the first one's middle at 80 + 36 = 116.
    std::size_t count = 1;

    double plotTop() const { return top + kPlotTop; }
    double plotBottom() const { return plotTop() + kPlotHeight; }
    double step() const { return kPlotWidth / static_cast<double>(count); }
    // The middle of the i-th x's column.
    double x(std::size_t i) const { return kPlotLeft + (static_cast<double>(i) + 0.5) * step(); }
    // An index equal to the count is allowed and gives the plot's right edge, which a band ending
    // at the last x needs.
    double columnLeft(std::size_t i) const { return kPlotLeft + static_cast<double>(i) * step(); }
    // Page y grows downwards, so the percentage is turned over: 25 % lies 225 px below the plot's
    // top. Values outside 0 to 100 are drawn on the nearer edge.
    double y(double percent) const { return plotTop() + (1.0 - std::clamp(percent, 0.0, 100.0) / 100.0) * kPlotHeight; }
};

// Has to agree with the offsets used in drawing. There the axis name's baseline falls 18 + 26 = 44
// px below the plot plus 16 per row; here 52 plus 16 per row are reserved, so 8 px remain under
// it.
double chartHeight(const LineChart& chart) {
    // The plot, its x labels, the rows and the axis name under it.
    return kPlotTop + kPlotHeight + 22 + kRowHeight * static_cast<double>(chart.rows.size()) + 30;
}

// Callers pass plain content, which is escaped here. The extra attributes go in as they are, so
// they must be valid markup and begin with a space.
std::string text(double x, double y, const std::string& content, const std::string& cssClass,
                 const char* anchor = "middle", const std::string& extra = "") {
    return "<text class=\"" + cssClass + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\" text-anchor=\"" + anchor + "\"" +
           extra + ">" + escaped(content) + "</text>\n";
}

void drawChart(std::ostringstream& out, const LineChart& chart, double top, std::size_t index) {
    // A chart with no x values still gets one column, which keeps the step from dividing by zero.
    const Frame f{top, std::max<std::size_t>(chart.xs.size(), 1)};
    out << "<g class=\"chart\" id=\"chart-" << index << "\">\n";
    out << text(kPlotLeft, top + 30, chart.title, "title", "start");
    out << text(kPlotLeft, top + 52, chart.subtitle, "subtitle", "start");

    // Bands first, under everything else.
    for (const LineChart::Band& band : chart.bands) {
        const auto first = std::find(chart.xs.begin(), chart.xs.end(), band.first);
        const auto last = std::find(chart.xs.begin(), chart.xs.end(), band.last);
        // A band is left out if either end is not among the x values or if its ends are in reverse
        // order.
        if (first == chart.xs.end() || last == chart.xs.end() || last < first) continue;
        const double left = f.columnLeft(static_cast<std::size_t>(first - chart.xs.begin()));
        // One past the last index gives that column's right edge, so both end columns are covered
        // whole. With ten columns, a band over indices 2 to 4 runs from 224 to 440.
        const double right = f.columnLeft(static_cast<std::size_t>(last - chart.xs.begin()) + 1);
        out << "<rect class=\"band\" x=\"" << num(left) << "\" y=\"" << num(f.plotTop()) << "\" width=\""
            << num(right - left) << "\" height=\"" << num(kPlotHeight) << "\"/>\n";
        out << text((left + right) / 2, f.plotTop() + 16, band.name, "band-name");
    }

    // The y axis: a grid line and a label every kYStep %.
    for (int percent = 0; percent <= 100; percent += kYStep) {
        const double y = f.y(percent);
        out << "<line class=\"grid\" x1=\"" << num(kPlotLeft) << "\" y1=\"" << num(y) << "\" x2=\""
            << num(kPlotLeft + kPlotWidth) << "\" y2=\"" << num(y) << "\"/>\n";
        // The text's y is its baseline, so 4 px more brings the digits about level with the grid
        // line.
        out << text(kPlotLeft - 8, y + 4, std::to_string(percent) + "%", "tick-y", "end");
    }
    const double middle = (f.plotTop() + f.plotBottom()) / 2;
    // Turned about its own anchor point, the name stays centred on the plot's height and reads
    // upwards.
    out << text(24, middle, chart.yLabel, "axis-name", "middle", " transform=\"rotate(-90 24 " + num(middle) + ")\"");

    // The x axis: a tick at every x, a label wherever there is room for one.
    const std::size_t every = static_cast<std::size_t>(std::ceil(kNarrowestLabel / f.step()));
    for (std::size_t i = 0; i < chart.xs.size(); ++i) {
        const double x = f.x(i);
        out << "<line class=\"tick\" x1=\"" << num(x) << "\" y1=\"" << num(f.plotBottom()) << "\" x2=\"" << num(x)
            << "\" y2=\"" << num(f.plotBottom() + 5) << "\"/>\n";
        // With 60 columns of 12 px, 18 / 12 rounds up to 2, so every second x is labelled.
        // Rounding up a positive ratio gives at least 1, so the remainder is defined. The last x
        // gets its label whatever its index.
        if (i % every == 0 || i + 1 == chart.xs.size())
            out << text(x, f.plotBottom() + 18, std::to_string(chart.xs[i]), "tick-x");
    }
    // Starts on the baseline of the x labels; the first row steps down from there, and with no
    // rows the axis name follows the labels directly.
    double rowY = f.plotBottom() + 18;
    for (const LineChart::Row& row : chart.rows) {
        rowY += kRowHeight;
        out << text(kPlotLeft - 8, rowY, row.name, "row-name", "end");
        // A row with too few cells leaves its last columns blank, and cells beyond the x values
        // are ignored.
        for (std::size_t i = 0; i < chart.xs.size() && i < row.cells.size(); ++i)
            out << text(f.x(i), rowY, row.cells[i], "row-cell");
    }
    out << text(kPlotLeft + kPlotWidth / 2, rowY + 26, chart.xLabel, "axis-name");
    // Drawn after the bands and the grid, so neither covers the border.
    out << "<rect class=\"plot-area\" x=\"" << num(kPlotLeft) << "\" y=\"" << num(f.plotTop()) << "\" width=\""
        << num(kPlotWidth) << "\" height=\"" << num(kPlotHeight) << "\"/>\n";

    // The series, the emphasised ones last so that they lie on top.
    std::vector<const LineChart::Series*> order;
    // Pointers into the chart's own series, which stays unchanged while it is drawn. Two passes
    // keep the given order within each group.
    for (const LineChart::Series& s : chart.series)
        if (!s.emphasised) order.push_back(&s);
    for (const LineChart::Series& s : chart.series)
        if (s.emphasised) order.push_back(&s);
    for (const LineChart::Series* s : order) {
        out << "<g class=\"series\" data-series=\"" << escaped(s->name) << "\" stroke=\"" << escaped(s->colour)
            << "\" fill=\"" << escaped(s->colour) << "\">\n";
        // A missing value breaks the line: the next point starts a new stroke.
        std::string path;
        bool drawing = false;
        for (std::size_t i = 0; i < chart.xs.size() && i < s->values.size(); ++i) {
            if (!s->values[i]) {
                drawing = false;
                continue;
            }
            // Values of 10, none, 30, 40 give a move, a second move and then a line. A point with
            // gaps on both sides has no line and shows only by its circle.
            path += (drawing ? " L" : " M") + num(f.x(i)) + " " + num(f.y(*s->values[i]));
            drawing = true;
        }
        // Drops the leading space of the first move. The test for empty is needed because taking a
        // substring from 1 of an empty string throws.
        out << "<path d=\"" << path.substr(path.empty() ? 0 : 1) << "\" fill=\"none\" stroke-width=\""
            << (s->emphasised ? 3 : 2) << "\"" << (s->dashed ? " stroke-dasharray=\"6 4\"" : "") << "/>\n";
        // A second pass puts the circles over the finished line instead of under it.
        for (std::size_t i = 0; i < chart.xs.size() && i < s->values.size(); ++i) {
            if (!s->values[i]) continue;
            const double x = f.x(i);
            const double y = f.y(*s->values[i]);
            out << "<circle cx=\"" << num(x) << "\" cy=\"" << num(y) << "\" r=\"" << (s->emphasised ? 4 : 3)
                << "\"/>\n";
            // The label shows the rounded value itself, even where the point was held at the
            // plot's edge. The group's stroke colour would outline the digits, so it is switched
            // off for them.
            if (s->emphasised)
                out << text(x, y - 9, std::to_string(static_cast<int>(std::lround(*s->values[i]))), "value", "middle",
                            " stroke=\"none\"");
        }
        out << "</g>\n";
    }

    // The legend beside the plot, in the order the series were given.
    out << "<g class=\"legend\">\n";
    // Uses the given order, not the drawing order, so emphasising a series does not move its
    // legend entry.
    double legendY = f.plotTop() + 14;
    for (const LineChart::Series& s : chart.series) {
        out << "<line x1=\"" << num(kLegendLeft) << "\" y1=\"" << num(legendY - 4) << "\" x2=\""
            << num(kLegendLeft + 28) << "\" y2=\"" << num(legendY - 4) << "\" stroke=\"" << escaped(s.colour)
            << "\" stroke-width=\"" << (s.emphasised ? 3 : 2) << "\"" << (s.dashed ? " stroke-dasharray=\"6 4\"" : "")
            << "/>\n";
        out << text(kLegendLeft + 36, legendY, s.name, "legend-name", "start");
        legendY += 22;
    }
    out << "</g>\n</g>\n";
}

} // namespace

// The height stands in the opening tag, so it is added up before anything is drawn. Two charts
// without rows take 2 x (430 + 36) = 932 px.
std::string svgDocument(const std::vector<LineChart>& charts) {
    double height = 0;
    for (const LineChart& chart : charts)
        height += chartHeight(chart) + kGap;
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << num(kWidth) << "\" height=\"" << num(height)
        << "\" viewBox=\"0 0 " << num(kWidth) << " " << num(height) << "\">\n"
        << "<style>\n"
           "text { font-family: 'DejaVu Sans', Verdana, sans-serif; fill: #222; }\n"
           ".title { font-size: 20px; font-weight: bold; }\n"
           ".subtitle { font-size: 13px; fill: #555; }\n"
           ".tick-x, .tick-y { font-size: 12px; }\n"
           ".axis-name { font-size: 14px; }\n"
           ".row-name, .row-cell { font-size: 11px; fill: #444; }\n"
           ".legend-name { font-size: 13px; }\n"
           ".value { font-size: 10px; fill: #222; }\n"
           ".band { fill: #e8eef7; }\n"
           ".band-name { font-size: 12px; fill: #4a6a9a; }\n"
           ".grid { stroke: #ddd; stroke-width: 1; }\n"
           ".tick { stroke: #333; stroke-width: 1; }\n"
           ".plot-area { fill: none; stroke: #333; stroke-width: 1; }\n"
           "</style>\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    // Half a gap goes above the first chart, and the other half is left below the last one.
    double top = kGap / 2;
    for (std::size_t i = 0; i < charts.size(); ++i) {
        drawChart(out, charts[i], top, i);
        // The same advance as in the height sum above; if the two differed, the last chart would
        // be cut off or followed by empty space.
        top += chartHeight(charts[i]) + kGap;
    }
    out << "</svg>\n";
    return out.str();
}

} // namespace headless
