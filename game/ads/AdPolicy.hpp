#pragma once

namespace game {

// The moments at which the game asks for a full-screen ad by itself; `Unnamed` for a request that
// names none (a scene control).
enum class AdMoment { Unnamed, MenuPlay, Pause, LevelWon, LevelFailed, LevelChosen, Foreground };

// When a full-screen ad the game asks for by itself (an interstitial or an app-open ad, never the
// rewarded ad the player chose) may start its break, at the player's pacing: a new player meets
// the game before any ad, ads come no closer together than a breather, and a pause is the
// player's own. Times are real seconds.
struct AdPolicy {
    static constexpr double kLongestWait = 3600.0;

    // In a player's first session (the first launch), none until the first level is won...
    bool firstSessionAfterWin = true;
    // ...and this long after the launch.
    double firstSessionSeconds = 180.0;
    // From the last full-screen ad (its break's start and its close) to the next.
    double spacingSeconds = 90.0;
    bool onPause = false;
};

} // namespace game
