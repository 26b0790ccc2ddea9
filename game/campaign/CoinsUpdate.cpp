/*
 * The balance is read through SoccerGameplay::storedCoins, so the label clamps a stored value to
 * the same int range as the win panel.
 */
#include "game/campaign/CoinsUpdate.hpp"

#include "engine/core/World.hpp"
#include "engine/store/StoreService.hpp"
#include "engine/ui/TextLabel.hpp"
#include "game/campaign/SoccerGameplay.hpp"

#include <string>

namespace game {

void CoinsUpdate::onFrame() {
    if (coinstext)
        coinstext->setText(
            std::to_string(SoccerGameplay::storedCoins(world().service<engine::StoreService>().store())));
}

} // namespace game
