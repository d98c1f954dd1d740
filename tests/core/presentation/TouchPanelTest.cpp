#include <gtest/gtest.h>

#include "core/presentation/PersistentObjectTemplates.h"

#include <vector>

#include "core/presentation/TouchPanel.h"
#include "core/settings/PlayerSetting.h"
#include "engine/base/Platform.h"
#include "tests/core/sound/SoundTestFixture.h"

namespace {

using sound_test::SoundTestFixture;

class TouchPanelTest : public SoundTestFixture {
protected:
    void SetUp() override {
        SoundTestFixture::SetUp();
        engine::Platform::SetScreen(1280, 721);
        PersistentObjectTemplates::Register();
    }

    TouchPanel& Panel() { return TouchPanel::Instance(); }
    engine::ParticleSystem& Effect(int index) {
        return *Panel().TouchList()[static_cast<size_t>(index)].Get();
    }
    bool RootShown() { return Panel().Root().ActiveSelf(); }
    std::vector<int> PlayingEffects() {
        std::vector<int> playing;
        for (int i = 0; i < 3; ++i)
            if (Effect(i).IsEmitting() || Effect(i).ParticleCount() > 0)
                playing.push_back(i);
        return playing;
    }
};

TEST_F(TouchPanelTest, MakesThreeInstancesUnderTheRootAndStartsHidden) {
    ASSERT_EQ(Panel().TouchList().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Effect(i).GetGameObject().Parent(), &Panel().Root());
        EXPECT_TRUE(Effect(i).GetGameObject().ActiveSelf());
    }
    EXPECT_FALSE(Panel().TouchFXTemplate().GetGameObject().ActiveSelf());
    EXPECT_FALSE(RootShown());
    EXPECT_FALSE(Panel().TouchEnabled());
}

TEST_F(TouchPanelTest, ClicksPlayTheNextInstanceAtThePositionFromTheScreenCentre) {
    Panel().SetShow(true, true);
    EXPECT_EQ(Panel().ScreenBasePos, engine::Vector3(640, 360, 0));
    ClickMouse({700, 400});
    StepFrame();
    EXPECT_EQ(Panel().TouchId, 1);
    EXPECT_EQ(Effect(1).GetTransform().LocalPosition(), engine::Vector3(60, 40, 0));
    EXPECT_EQ(PlayingEffects(), (std::vector<int>{1}));

    const std::vector<int> expectedOrder = {2, 0, 1, 2};
    for (int expected : expectedOrder) {
        StepFrame();
        ClickMouse({100, 100});
        StepFrame();
        EXPECT_EQ(Panel().TouchId, expected);
    }
    EXPECT_EQ(Effect(2).GetTransform().LocalPosition(), engine::Vector3(-540, -260, 0));
}

TEST_F(TouchPanelTest, EveryTouchBegunInAFramePlaysOnPhones) {
    engine::Platform::SetKind(engine::PlatformKind::Android);
    Panel().SetShow(true, true);
    BeginTouch({640, 360}, 0);
    BeginTouch({650, 360}, 1);
    BeginTouch({660, 360}, 2);
    BeginTouch({670, 360}, 3);
    StepFrame();
    // 1, 2, 0, then the fourth restarts instance 1 at its place.
    EXPECT_EQ(Panel().TouchId, 1);
    EXPECT_EQ(Effect(1).GetTransform().LocalPosition(), engine::Vector3(30, 0, 0));
    EXPECT_EQ(Effect(2).GetTransform().LocalPosition(), engine::Vector3(10, 0, 0));
    EXPECT_EQ(Effect(0).GetTransform().LocalPosition(), engine::Vector3(20, 0, 0));
    EXPECT_EQ(PlayingEffects(), (std::vector<int>{0, 1, 2}));
}

TEST_F(TouchPanelTest, DelayedHideTakesHalfASecondAndAShowInBetweenKeepsThePanel) {
    Panel().SetShow(true, true);
    Panel().SetShow(false, true);
    EXPECT_FALSE(Panel().TouchEnabled());
    StepSeconds(0.4);
    EXPECT_TRUE(RootShown());
    StepSeconds(0.15);
    EXPECT_FALSE(RootShown());

    Panel().SetShow(true, true);
    Panel()._SetShow(false, true);
    StepSeconds(0.3);
    Panel()._SetShow(true, false);
    StepSeconds(0.5);
    EXPECT_TRUE(RootShown());
    Panel()._SetShow(false, false);
    EXPECT_FALSE(RootShown());
}

TEST_F(TouchPanelTest, PreferenceOffHidesAtOnceAndTurningItOnWaitsForTheNextShow) {
    Panel().SetShow(true, true);
    PlayerSetting::SetTouchEffects(false);
    EXPECT_FALSE(Panel().UseTouchEffects);
    Panel().SetShow(true, true);
    EXPECT_FALSE(RootShown());
    ClickMouse({700, 400});
    StepFrame();
    EXPECT_TRUE(PlayingEffects().empty());

    PlayerSetting::SetTouchEffects(true);
    EXPECT_TRUE(Panel().UseTouchEffects);
    EXPECT_FALSE(Panel().TouchEnabled());
    Panel().SetShow(true, true);
    EXPECT_TRUE(Panel().TouchEnabled());
    EXPECT_TRUE(RootShown());
}

TEST_F(TouchPanelTest, UseTouchPanelIgnoresThePreference) {
    PlayerSetting::SetTouchEffects(false);
    Panel().UseTouchPanel(true);
    EXPECT_TRUE(Panel().touchEnabled);
    EXPECT_TRUE(RootShown());
    EXPECT_FALSE(Panel().TouchEnabled());
}

}  // namespace
