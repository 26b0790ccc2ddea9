#pragma once

#include "headless/balance/CampaignBalance.hpp"
#include "headless/balance/KeeperBalance.hpp"
#include "headless/balance/SvgChart.hpp"

#include <string>
#include <vector>

namespace headless {

// The balance reports as charts for a designer: the keeper's save rate by level, overall and by
// zone of the goal, and the campaign's win rate by level with each level's setting under it.
struct BalancePlot {
    static LineChart keeperChart(const std::vector<KeeperBalance::Row>& rows);
    static LineChart campaignChart(const CampaignBalance::Settings& settings,
                                   const std::vector<CampaignBalance::Row>& rows);
    // Both charts in one SVG document, the keeper's first.
    static std::string svg(const std::vector<KeeperBalance::Row>& keeper, const CampaignBalance::Settings& settings,
                           const std::vector<CampaignBalance::Row>& campaign);
};

} // namespace headless
