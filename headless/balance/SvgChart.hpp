#pragma once

#include <optional>
#include <string>
#include <vector>

namespace headless {

// A line chart of percentages (0-100 %) over whole-number x values, for the balance plots.
struct LineChart {
    struct Series {
        std::string name;
        std::string colour; // an SVG colour
        // One per x; none where there is nothing to show (no shots of that kind): a gap, not 0.
        std::vector<std::optional<double>> values;
        bool emphasised = false; // drawn thicker, each point's value written above it
        bool dashed = false;
    };
    // A row of small labels under the x axis, one per x ("goals" 1 1 2 ...).
    struct Row {
        std::string name;
        std::vector<std::string> cells;
    };
    // A shaded run of x values, named at its top.
    struct Band {
        int first = 0;
        int last = 0;
        std::string name;
    };

    std::string title;
    std::string subtitle;
    std::string xLabel;
    std::string yLabel;
    std::vector<int> xs; // ascending
    std::vector<Series> series;
    std::vector<Row> rows;
    std::vector<Band> bands;
};

// One SVG document holding the charts one above the other.
std::string svgDocument(const std::vector<LineChart>& charts);

} // namespace headless
