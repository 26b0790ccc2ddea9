#include "engine/ads/SimulatedAdScreen.hpp"

#include "engine/ads/AdNetworks.hpp"
#include "engine/core/Pacing.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/RectLayout.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

void show(const Handle<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.get(); o && o->activeSelf() != shown) o->setActive(shown);
}

// Anchor and pivot of a banner position on the canvas.
glm::vec2 anchorOf(AdPosition position) {
    switch (position) {
    case AdPosition::Top:
        return {0.5f, 1.0f};
    case AdPosition::Bottom:
        return {0.5f, 0.0f};
    case AdPosition::TopLeft:
        return {0.0f, 1.0f};
    case AdPosition::TopRight:
        return {1.0f, 1.0f};
    case AdPosition::BottomLeft:
        return {0.0f, 0.0f};
    case AdPosition::BottomRight:
        return {1.0f, 0.0f};
    case AdPosition::Center:
        break;
    }
    return {0.5f, 0.5f};
}

} // namespace

void SimulatedAdScreen::onDestroyed() {
    world().screen().setTopInset(0);
}

void SimulatedAdScreen::onFrame() {
    auto& networks = world().service<AdNetworks>();
    SimulatedKestroSdk& kestro = networks.simulatedKestro();
    // Density-independent points to reference pixels: the screen's width in points spans the canvas.
    const float scale = RectLayout::kReferenceWidth / static_cast<float>(std::max(kestro.screenWidth(), 1));
    const auto banners = kestro.shownBanners();
    Screen& screen = world().screen();
    const float pixelsPerUnit =
        RectLayout::scaleFor({static_cast<float>(screen.width()), static_cast<float>(screen.height())});
    float topStrip = 0.0f;
    for (std::size_t i = 0; i < strips.size(); ++i) {
        FillImage* image = strips[i].image.get();
        if (!image) continue;
        const bool shown = i < banners.size();
        show(&image->sceneObject(), shown);
        if (!shown) continue;
        const auto& banner = banners[i];
        const glm::vec2 anchor = anchorOf(banner.position);
        image->layout.anchorMin = image->layout.anchorMax = image->layout.pivot = anchor;
        image->layout.position = {0.0f, 0.0f};
        image->layout.size = scale * glm::vec2(banner.size.width, banner.size.height);
        if (anchor.y == 1.0f) topStrip = std::max(topStrip, image->layout.size.y * pixelsPerUnit);
        if (TextLabel* label = strips[i].label.get()) {
            label->layout = image->layout;
            label->setText(std::string(banner.test ? "Test ad · " : "Ad · ") + std::to_string(banner.size.width) +
                           " x " + std::to_string(banner.size.height));
        }
    }
    // The game's widgets move down below a banner along the top rather than lie under it; at the
    // player's pacing they keep clear of it from the moment it is asked for, so that nothing moves
    // when it fills (a tap aimed at a button would land on the next one).
    if (!world().service<Pacing>().classic)
        for (const auto& banner : kestro.requestedBanners())
            if (anchorOf(banner.position).y == 1.0f)
                topStrip = std::max(topStrip, scale * static_cast<float>(banner.size.height) * pixelsPerUnit);
    screen.setTopInset(static_cast<int>(std::ceil(topStrip)));
    ShownAd* ad = networks.onScreen();
    show(fullScreen, ad != nullptr);
    if (!ad) return;
    if (TextLabel* t = title.get()) t->setText(ad->title());
    show(closeButton, !ad->rewarded());
    show(watchButton, ad->rewarded());
    show(skipButton, ad->rewarded());
}

} // namespace engine
