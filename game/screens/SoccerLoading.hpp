#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"

namespace game {

// The loading screen: seeds the coin balance on a first launch and shows its loading panel,
// whose loader moves on to the next scene; its privacy button shows the privacy notice.
class SoccerLoading : public engine::Component {
public:
    static constexpr int kStartingCoins = 50;

    engine::Handle<engine::SceneObject> privacypanel;
    engine::Handle<engine::SceneObject> loadingpanel;

    void onStart() override;

    void privacy_ok();
};

} // namespace game
