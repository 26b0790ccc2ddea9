#pragma once

namespace game {

// The persistent keys the screens and the campaign share, all whole numbers; an absent key
// reads as 0.
struct ScreenKeys {
    static constexpr const char* kLevel = "level";
    static constexpr const char* kCoins = "coins";
    static constexpr const char* kMode = "mode";
    static constexpr const char* kPrivacy = "privacy";
};

} // namespace game
