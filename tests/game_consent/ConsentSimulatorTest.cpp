#include "engine/consent/ConsentSimulator.hpp"
#include "engine/core/World.hpp"

#include <gtest/gtest.h>

namespace {

using Errors = std::vector<int>; // the codes answered, 0 for none

// The simulator on a world of its own, answering at once.
struct Simulated {
    Simulated() { world.service<engine::ConsentSimulator>(); }

    engine::ConsentSimulator& sdk() { return world.service<engine::ConsentSimulator>(); }
    void frame() { world.frame(1.0f / 60.0f); }
    std::shared_ptr<engine::ConsentForm> load() {
        std::shared_ptr<engine::ConsentForm> loaded;
        sdk().loadConsentForm([&](auto form, const auto& error) {
            loaded = form;
            answers.push_back(error ? error->code : 0);
        });
        frame();
        return loaded;
    }
    void show(engine::ConsentForm& form) {
        form.show([this](const auto& error) { answers.push_back(error ? error->code : 0); });
        frame();
    }

    engine::World world;
    Errors answers;
};

} // namespace

// What a careless caller meets: a form shown twice, two forms up at once, a form with nowhere to
// be drawn, a load with no form available.
TEST(ConsentSimulator, AFormIsShownOnceOneAtATimeAndOnlyWhereAViewIs) {
    using S = engine::ConsentSimulator;
    Simulated s;
    auto first = s.load();
    ASSERT_TRUE(first);
    s.show(*first);
    EXPECT_EQ(s.answers, (Errors{0, S::kNowhereToShow}));

    auto& view = s.world.createObject("View");
    s.sdk().useFormView(view);
    EXPECT_FALSE(view.activeSelf());
    auto second = s.load();
    s.show(*second);
    EXPECT_TRUE(view.activeSelf());
    EXPECT_TRUE(s.sdk().formShown());
    auto third = s.load();
    s.show(*third);
    EXPECT_EQ(s.answers, (Errors{0, S::kNowhereToShow, 0, 0, S::kFormOnScreen}));

    s.sdk().refuse();
    s.frame();
    EXPECT_FALSE(view.activeSelf());
    s.show(*second);
    EXPECT_EQ(s.answers, (Errors{0, S::kNowhereToShow, 0, 0, S::kFormOnScreen, 0, S::kFormAlreadyShown}));

    auto fourth = s.load();
    s.show(*fourth);
    ASSERT_TRUE(s.sdk().formShown());
    auto& nextView = s.world.createObject("NextView");
    s.sdk().useFormView(nextView);
    EXPECT_FALSE(nextView.activeSelf()) << "the form up went with the view before";
    EXPECT_FALSE(s.sdk().formShown());

    s.sdk().settings.formAvailable = false;
    EXPECT_FALSE(s.load());
    EXPECT_EQ(s.answers.back(), S::kNoFormAvailable);
}
