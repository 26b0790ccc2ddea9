/*
 * Shows and hides the share button and code panel in step with the turn's events. A verdict brings
 * up the button, a click fetches the code and opens the panel, and the next kick or new turn hides
 * both. Each subscription made in onStart is undone in onDestroyed.
 */
#include "game/feedback/SharePanel.hpp"

#include "engine/core/Sharing.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/TextLabel.hpp"
#include "game/moments/GoalDetermineMoments.hpp"
#include "game/moments/ShootMoments.hpp"

namespace game {

void SharePanel::onStart() {
    hide();
    if (_button) _button->onClick.add<&SharePanel::share>(this);
    moments::Shoot::EventShoot.add<&SharePanel::OnShoot>(this);
    moments::GoalDetermine::EventFinishShoot.add<&SharePanel::OnFinishShoot>(this);
    moments::Shoot::EventDidPrepareNewTurn.add<&SharePanel::OnNewTurn>(this);
}

void SharePanel::onDestroyed() {
    if (_button) _button->onClick.remove<&SharePanel::share>(this);
    moments::Shoot::EventShoot.remove<&SharePanel::OnShoot>(this);
    moments::GoalDetermine::EventFinishShoot.remove<&SharePanel::OnFinishShoot>(this);
    moments::Shoot::EventDidPrepareNewTurn.remove<&SharePanel::OnNewTurn>(this);
}

void SharePanel::hide() {
    if (_button) _button->sceneObject().setActive(false);
    if (_codePanel) _codePanel->setActive(false);
}

void SharePanel::OnShoot() {
    hide();
}

void SharePanel::OnNewTurn() {
    hide();
}

// Goals and misses alike can be shared, so the outcome is ignored.
void SharePanel::OnFinishShoot(bool, Area) {
    if (_button && world().service<engine::Sharing>().available()) _button->sceneObject().setActive(true);
}

void SharePanel::share() {
    const auto& sharing = world().service<engine::Sharing>();
    const engine::Sharing::Result result = sharing.code();
    // Without a code the label carries the refusal, and the panel still opens to show it.
    if (_code) _code->setText(result.code ? wrapped(*result.code, kLineChars) : result.refusal);
    if (_codePanel) _codePanel->setActive(true);
    // The copy gets the code unwrapped, free of the line breaks added for the screen.
    if (result.code && sharing.copy) sharing.copy(*result.code);
}

std::string SharePanel::wrapped(std::string_view code, std::size_t width) {
    std::string text;
    // width must be above zero or i never advances. A code of 100 characters at width 44 gives
    // lines of 44, 44 and 12, with no trailing break.
    for (std::size_t i = 0; i < code.size(); i += width) {
        if (i > 0) text += '\n';
        text += code.substr(i, width);
    }
    return text;
}

} // namespace game
