#pragma once

#include "engine/core/WorldService.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace engine {

class World;

// Where the play scenes' "Share" gets the code of the turn just judged: whoever drives the world
// and keeps its input (the scenario session) sets the source; a world no one records has none, and
// its scenes offer no sharing. `copy`, when set, puts a code where the player can paste it (the
// desktop's clipboard).
class Sharing : public WorldService {
public:
    explicit Sharing(World&) {}

    // The code of the last turn judged, or why there is none.
    struct Result {
        std::optional<std::string> code;
        std::string refusal; // when there is no code
    };
    using Source = std::function<Result()>;

    void setSource(Source source) { source_ = std::move(source); }
    bool available() const { return static_cast<bool>(source_); }
    Result code() const { return source_ ? source_() : Result{std::nullopt, "this game keeps no record to share"}; }

    std::function<void(const std::string&)> copy;

    // Plays a code's turn (the menu's "Watch a code"), or says in one line why it will not. Set
    // by whoever can play one in place of the world's scene, and come back after it.
    using Watcher = std::function<std::optional<std::string>(const std::string& code)>;
    void setWatcher(Watcher watcher) { watcher_ = std::move(watcher); }
    std::optional<std::string> watch(const std::string& code) const {
        return watcher_ ? watcher_(code) : std::optional<std::string>("this game cannot play share codes");
    }

private:
    Source source_;
    Watcher watcher_;
};

} // namespace engine
