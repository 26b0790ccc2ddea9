#pragma once

#include "engine/ads/AdTypes.hpp"
#include "engine/core/Component.hpp"

#include <cstdint>
#include <optional>

namespace game {

enum class adsize : int32_t { banner = 0, smartbanner = 1, bigbanner = 2 };

// Shows the orchestrator's big banner while its object is active.
class BigBannerAd : public engine::Component {
public:
    engine::AdPosition adPosition = engine::AdPosition::Top;
    adsize bannerstyle = adsize::banner;
    std::optional<engine::AdSize> size;

    void onEnabled() override;
    void onDisabled() override;

    void bigbanner() { SetBannerSize(); }

private:
    // The orchestrator's big banner is the size and place its placement row gives, whatever these say.
    void SetBannerSize();
};

} // namespace game
