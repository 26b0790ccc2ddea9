#pragma once

#include <cstdint>
#include <string>

namespace engine {

// What the ad networks answer with, as plain values.
struct AdError {
    int code = 0;
    std::string message;
    // The textual form the networks log: "code 3: No fill."
    std::string text() const { return "code " + std::to_string(code) + ": " + message; }
};

struct ResponseInfo {
    std::string adapter;
    std::string responseId;
    std::string text() const { return "{adapter: " + adapter + ", responseId: " + responseId + "}"; }
};

struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
};

struct AdReward {
    std::string type;
    double amount = 0.0;
};

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };
enum class AppState { Background, Foreground };

const char* appStateName(AppState state);

// Banner sizes in density-independent units.
struct AdSize {
    enum class Kind { Standard, MediumRectangle, AnchoredAdaptive };
    Kind kind = Kind::Standard;
    int width = 320;
    int height = 50;

    static AdSize standard() { return {Kind::Standard, 320, 50}; }
    static AdSize mediumRectangle() { return {Kind::MediumRectangle, 300, 250}; }
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

} // namespace engine
