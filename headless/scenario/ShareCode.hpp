#pragma once

#include "headless/scenario/Command.hpp"
#include "headless/scenario/Scenario.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace headless {

// One turn of a run as a text a player can paste: the run's settings (scene, seed, screen, frame
// step, pacing, panels, store, tunables) and every command from the scene's start up to the turn's
// last frame, since a turn in the middle of a run starts from all that came before it (the random
// draws, the keeper's level, the ball's spot, the slow-motion count). The JSON of that is deflated,
// framed with a version, the build that made it and a checksum, and written as "SP-" and base64url.
// Playing the scenario it decodes to, up to its last frame, plays the turn again exactly; a code
// from another build is refused, as that build may play the same input another way.
class ShareCode {
public:
    static constexpr int kVersion = 1;
    static constexpr std::string_view kPrefix = "SP-";
    // Longer codes are refused before they are decoded, and no code inflates past kMaxPayloadBytes.
    static constexpr std::size_t kMaxChars = 65536;
    static constexpr std::size_t kMaxPayloadBytes = std::size_t{1} << 20;

    // What a code holds: the run to play (its frames end with the turn's last frame, which it
    // also holds as recordedEnd), and the turn's first frame.
    struct Turn {
        Scenario scenario;
        int firstFrame = 0;
        int lastFrame = 0;
    };

    // This build's identity: 16 hex digits of the commit it was built from ("none" without git).
    static std::string buildIdentity();

    // The code of the turn from `firstFrame` to `lastFrame` of a run with these settings (its
    // script and frames are not looked at) and these commands, each at the frame it was applied
    // in; commands after `lastFrame` are left out.
    static std::string encode(const Scenario& settings, const std::vector<Command>& commands, int firstFrame,
                              int lastFrame, std::string_view build = buildIdentity());

    // A payload framed as a code: the version, the build (16 hex digits), the size it inflates to
    // as claimed, the payload deflated, and the checksum. encode() frames its turn so; tests frame
    // codes that are wrong in one part and right in the rest.
    static std::string frame(int version, std::string_view build, std::uint32_t claimedSize, std::string_view payload);

    // The turn a code holds, or why it is refused, in one line. Whitespace inside the code (a
    // pasted line break) is ignored. Names in it (the scene, calls, widgets) are checked as a
    // scenario's are, when its session is prepared.
    static std::variant<Turn, std::string> decode(std::string_view code);
};

} // namespace headless
