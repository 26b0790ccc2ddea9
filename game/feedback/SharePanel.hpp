#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "game/shared/Area.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {
class Button;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game {

// "Share" after a verdict: the button comes up with the verdict and goes at the next kick or new
// turn; pressed, it shows the turn's code (from the world's Sharing) on screen, and puts it where
// the player can paste it when the platform can. A world that keeps no record of its input offers
// no button.
class SharePanel : public engine::Component {
public:
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::SceneObject> _codePanel; // the code's backdrop, the label under it
    engine::Handle<engine::TextLabel> _code;

    // Characters a line of the code on screen.
    static constexpr std::size_t kLineChars = 44;

    void onStart() override;
    void onDestroyed() override;

    void OnShoot();
    void OnFinishShoot(bool isGoal, Area area);
    void OnNewTurn();
    // The button's click.
    void share();

    // The code cut into lines of `width` characters, for the screen (whitespace in a code is
    // ignored when it is read back).
    static std::string wrapped(std::string_view code, std::size_t width);

private:
    void hide();
};

} // namespace game
