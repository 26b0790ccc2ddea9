#pragma once

#include "engine/core/Component.hpp"

#include <string>

namespace game {

// A button hook: loads the named scene in place of the current one.
class LoadScene : public engine::Component {
public:
    void LoadSceneName(const std::string& sceneName);
};

} // namespace game
