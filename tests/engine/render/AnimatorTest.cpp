/*
 * Drives an Animator by Advance or the fixture's StepSeconds and watches the float its tracks
 * write, or the sprite a renderer shows. SetUp adds a looping state, one that leads on to it and
 * one that ends and stays. `value` starts at -1, which no key holds, so a track that was applied
 * can be told from one that was not.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/HeadlessFixture.h"

namespace engine {
namespace {

class AnimatorTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        GameObject& object = GameObject::Create("Word");
        animator = &object.AddComponent<Animator>();
        animator->AddState({"TextDef", 1.0f, true, {Track({{0, 1}, {1, 1}})}, {}, ""});
        animator->AddState({"TextHit", 0.5f, false, {Track({{0, 1}, {0.5f, 2}})}, {}, "TextDef"});
        animator->AddState({"TextOut", 0.5f, false, {Track({{0, 1}, {0.25f, 0}})}, {}, ""});
    }
    AnimationTrack Track(std::vector<TrackKey> keys) {
        // The setter writes to this fixture's member, so the track must not be run after the
        // fixture is gone.
        return AnimationTrack{[this](float v) { value = v; }, std::move(keys)};
    }
    Animator* animator = nullptr;
    float value = -1;
};

TEST_F(AnimatorTest, PlayAppliesAtOnceAndTracksInterpolate) {
    EXPECT_EQ(animator->CurrentStateName(), "");
    ASSERT_TRUE(animator->Play("TextOut"));
    // No time has passed yet: Play itself applied the key at 0 s.
    EXPECT_EQ(value, 1);
    animator->Advance(0.125f);
    // The track falls from 1 to 0 over 0.25 s, so 0.125 s is halfway.
    EXPECT_FLOAT_EQ(value, 0.5f);
    animator->Advance(0.2f);
    // At 0.325 s the last key is behind and its value holds, while the state itself runs on to 0.5
    // s.
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(animator->Finished());
    animator->Advance(0.5f);
    EXPECT_TRUE(animator->Finished());
    EXPECT_EQ(animator->CurrentStateName(), "TextOut");
    // 0.825 s have gone by in a state of 0.5 s, yet the time stays at the end instead of reaching
    // 1.65.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, FinishedStateRaisesOnceAndGoesToNext) {
    std::vector<std::string> finished;
    ScopedConnection connection =
        animator->StateFinished().Connect([&](const std::string& n) { finished.push_back(n); });
    animator->Play("TextHit");
    // Passes the 0.5 s end of TextHit, which has TextDef as its next state.
    StepSeconds(0.6);
    EXPECT_EQ(finished, std::vector<std::string>{"TextHit"});
    EXPECT_EQ(animator->CurrentStateName(), "TextDef");
    StepSeconds(2.5);  // looping states never finish
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_FALSE(animator->Finished());
}

TEST_F(AnimatorTest, UnknownStateIsRefusedWithAWarning) {
    animator->Play("TextDef");
    EXPECT_FALSE(animator->Play("NoSuchState"));
    EXPECT_EQ(animator->CurrentStateName(), "TextDef");
    EXPECT_TRUE(Log().Contains(LogLevel::Warning, "NoSuchState"));
}

TEST_F(AnimatorTest, SpriteFramesFlipAtTheirRate) {
    NullRenderDevice device;
    std::vector<uint8_t> pixels(4 * 4 * 4);
    auto texture = device.CreateTexture(4, 4, pixels);
    std::vector<std::shared_ptr<const Sprite>> frames;
    for (int i = 0; i < 3; ++i)
        frames.push_back(std::make_shared<const Sprite>(texture, Rect{0, 0, 4, 4}));
    SpriteRenderer& renderer = animator->GetGameObject().AddComponent<SpriteRenderer>();
    // Three frames at 10 per second fill the 0.3 s exactly, so frame i shows from i * 0.1 s: 0.15
    // s gives frame 1 and 0.25 s gives frame 2.
    AnimationState walk{"Walk", 0.3f, true, {}, SpriteFrames{&renderer, frames, 10.0f}, ""};
    animator->AddState(walk);
    animator->Play("Walk");
    EXPECT_EQ(renderer.GetSprite(), frames[0]);
    animator->Advance(0.15f);
    EXPECT_EQ(renderer.GetSprite(), frames[1]);
    animator->Advance(0.1f);
    EXPECT_EQ(renderer.GetSprite(), frames[2]);
    animator->Advance(0.1f);  // 0.35 s wraps to 0.05 s
    EXPECT_EQ(renderer.GetSprite(), frames[0]);
}

}  // namespace
}  // namespace engine
