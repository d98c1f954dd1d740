/*
 * Drives the scene background through blurs, picture switches, colour fades, covers and closing,
 * and samples it between frames. The stepped fades take their first step inside the call and the
 * rest as frames pass, so many tests check a value both at once and after a wait. Status changes
 * only when a request has run its time, which can be later than the moment the picture looks
 * finished. Waits are chosen to fall clearly before or after such a moment.
 */
#include <gtest/gtest.h>

#include "core/presentation/PersistentObjectTemplates.h"

#include <memory>
#include <set>
#include <vector>

#include "core/presentation/SceneBgObj.h"
#include "core/services/CoreServices.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenScript.h"
#include "tests/core/sound/SoundTestFixture.h"
#include "tests/core/support/RecordedCoreServices.h"

namespace {

using engine::Color;
using sound_test::SoundTestFixture;
using status = SceneBgObj::status;

const Color kWhite{1, 1, 1, 1};

class SceneBgObjTest : public SoundTestFixture {
protected:
    void SetUp() override {
        SoundTestFixture::SetUp();
        // The background's canvas finds its camera through the UI root, which these tests leave out.
        CoreServices::SetUiCamera(std::make_shared<core_test::NoUiCamera>());
        PersistentObjectTemplates::Register();
        // Each sprite is named after its address, so a test can tell from the name which picture
        // is shown. An address left out here stands for a missing picture.
        for (const char* address :
             {"Art/BgAtlas/BgAtlas00.jpg", "Art/BgAtlas/BgAtlas01.jpg", "Art/AlbumAtlas/AlbumAtlas05.jpg",
              "Art/AlbumAtlas/AlbumAtlasDef.jpg", "Art/BgAtlas/BgAtlasDef.jpg"})
            Assets().sprites[address] = std::make_shared<engine::Sprite>(nullptr, engine::Rect{0, 0, 4, 4},
                                                                         engine::Vector2{0.5f, 0.5f}, 100.0f,
                                                                         engine::SpriteBorder{}, address);
    }

    // SetUp only registers the template; the background itself is reached, and comes into being,
    // through Instance().
    SceneBgObj& Bg() { return SceneBgObj::Instance(); }
    float Strength() { return Bg().BlurSource().Strength(); }
    std::string Picture() {
        auto sprite = Bg().BGImage().GetSprite();
        return sprite ? sprite->Name() : "";
    }

    // Strength after each frame until `seconds` passed.
    std::vector<float> StrengthsOver(double seconds) {
        std::vector<float> seen{Strength()};
        // At 60 frames a second, 0.6 s gives 36 frames and so 37 samples with the one taken first.
        // The added half rounds to the nearest frame, as a product just under 36 would otherwise
        // be cut to 35.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            StepFrame();
            seen.push_back(Strength());
        }
        return seen;
    }
};

TEST_F(SceneBgObjTest, StartsClosedAndHiddenFromItsTemplate) {
    EXPECT_EQ(Bg().GetGameObject().Name(), "SceneBgObj(Clone)");
    EXPECT_EQ(Bg().Status, status::Close);
    EXPECT_FALSE(Bg().BGImage().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Bg().BlurImage().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Bg().BGCover().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Bg().BlurSource().Enabled());
    EXPECT_FALSE(Bg().BlurCamera().Enabled());
    EXPECT_EQ(&Bg().OrgCamera().GetGameObject(), &Bg().BlurSource().GetGameObject());
}

// The step counts in these tests fit steps of 0.03 s, cut down to whole ones: 0.5 s gives 16 and
// 0.3 s gives 10. Here each step adds 20 / 16 = 1.25.
TEST_F(SceneBgObjTest, BlurToTwentyRunsSixteenEqualStepsThenSettlesBlurredAndFrozen) {
    Bg().BlurTo(SceneBgObj::BlurStrength, 0.5f, Color{1, 1, 1, 0.4f});
    EXPECT_FLOAT_EQ(Strength(), 1.25f);
    EXPECT_FLOAT_EQ(Bg().BlurSource().RefreshRate(), 30.0f);
    EXPECT_TRUE(Bg().BlurSource().Enabled());
    EXPECT_TRUE(Bg().OrgCamera().Enabled());

    const std::vector<float> seen = StrengthsOver(0.6);
    // The set drops the repeats from frames between two steps and sorts the rest, leaving one
    // value per step. Zero is not among them, because the first step was taken inside BlurTo.
    const std::set<float> distinct(seen.begin(), seen.end());
    ASSERT_EQ(distinct.size(), 16u);
    float expected = 0.0f;
    for (float value : distinct) {
        expected += 1.25f;
        EXPECT_NEAR(value, expected, 1e-4f);
    }
    EXPECT_FLOAT_EQ(Strength(), 20.0f);
    // Full strength is reached, but the background still counts as changing until a further wait
    // is over.
    EXPECT_NE(Bg().Status, status::ShowBlur);
    EXPECT_FLOAT_EQ(Bg().BGImage().GetColor().a, 0.4f);

    // Once settled, the blur is no longer refreshed and the original camera is off, so the blur
    // image shows a still picture.
    StepSeconds(0.55);
    EXPECT_EQ(Bg().Status, status::ShowBlur);
    EXPECT_FLOAT_EQ(Bg().BlurSource().RefreshRate(), 0.0f);
    EXPECT_FALSE(Bg().OrgCamera().Enabled());
    EXPECT_TRUE(Bg().BlurImage().Enabled());
}

// With no difference to step through, the strength stays at zero, yet the request still takes its
// 0.3 s: not done at 0.2 s, done at 0.35 s.
TEST_F(SceneBgObjTest, BlurToTheCurrentStrengthOnlyWaitsItsTime) {
    Bg().BlurTo(0.0f, 0.3f);
    EXPECT_FLOAT_EQ(Strength(), 0.0f);
    StepSeconds(0.2);
    EXPECT_EQ(Bg().Status, status::Close);
    StepSeconds(0.15);
    EXPECT_EQ(Bg().Status, status::ShowBlur);
}

// Strength before the call, strength asked for, and strength expected right after the call.
struct ShortTimeCase {
    float start;
    float target;
    float expected;
};

// 0.02 s holds no whole step. From 0 to 20 the strength jumps to 20, but from 12 to 0 it stays at
// 12; the colour is set in both cases, and both end in ShowBlur.
TEST_F(SceneBgObjTest, TimesBelowOneStepSetATargetAtOnceButLeaveAZeroTargetAlone) {
    const std::vector<ShortTimeCase> cases = {{0.0f, 20.0f, 20.0f}, {12.0f, 0.0f, 12.0f}};
    for (const ShortTimeCase& c : cases) {
        Bg().BlurSource().SetStrength(c.start);
        Bg().BlurTo(c.target, 0.02f, Color{0.5f, 0.5f, 0.5f, 1});
        EXPECT_FLOAT_EQ(Strength(), c.expected);
        EXPECT_FLOAT_EQ(Bg().BGImage().GetColor().r, 0.5f);
        StepSeconds(0.6);
        EXPECT_EQ(Bg().Status, status::ShowBlur);
        // Both cases use the same background, so without this reset the second colour check would
        // pass on the first case's colour.
        Bg().BGImage().SetColor(kWhite);
    }
}

TEST_F(SceneBgObjTest, ANewRequestTakesOverHalfWayFromTheCurrentStrength) {
    Bg().BlurTo(20.0f, 0.6f);
    StepSeconds(0.2);
    const float reached = Strength();
    ASSERT_GT(reached, 0.0f);
    ASSERT_LT(reached, 20.0f);
    Bg().BlurOut(0.3f);
    // The new fade starts from the strength reached, not from 20, and its first of ten steps is
    // taken at once. If the old fade were still running, the strength would not come to rest at
    // zero below.
    EXPECT_FLOAT_EQ(Strength(), reached - reached / 10.0f);
    StepSeconds(0.9);
    EXPECT_NEAR(Strength(), 0.0f, 1e-4f);
    // BlurOut ends in ShowBlur as well, even though no blur is left.
    EXPECT_EQ(Bg().Status, status::ShowBlur);
}

TEST_F(SceneBgObjTest, SwitchWithoutBlurShowsTheNewPictureUnblurredAfterHalfASecond) {
    Bg().ShowBgPicture(0);
    StepFrame();
    ASSERT_EQ(Picture(), "Art/BgAtlas/BgAtlas00.jpg");
    Bg().SwitchAlbumPicture(5, false);
    StepFrame();
    EXPECT_EQ(Picture(), "Art/AlbumAtlas/AlbumAtlas05.jpg");
    EXPECT_TRUE(Bg().BGImage_FadeIn().GetGameObject().ActiveSelf());
    // The overlay takes the old picture and fades away over the new one, which is already in place
    // beneath it.
    EXPECT_EQ(Bg().BGImage_FadeIn().GetSprite()->Name(), "Art/BgAtlas/BgAtlas00.jpg");
    StepSeconds(0.25);
    const float overlayAlpha = Bg().BGImage_FadeIn().Alpha();
    EXPECT_GT(overlayAlpha, 0.0f);
    EXPECT_LT(overlayAlpha, 1.0f);
    StepSeconds(0.3);
    EXPECT_FALSE(Bg().BGImage_FadeIn().GetGameObject().ActiveSelf());
    EXPECT_EQ(Bg().Status, status::ShowOrg);
    EXPECT_FALSE(Bg().BlurSource().Enabled());
    EXPECT_FALSE(Bg().BlurImage().Enabled());
}

TEST_F(SceneBgObjTest, TheCrossFadeRunsOnThePicturesTweenComponents) {
    Bg().ShowBgPicture(0);
    StepFrame();
    // Starting at half alpha gives the main picture a fade of its own to run; at full alpha there
    // would be no rise to see.
    Bg().BGImage().SetAlpha(0.5f);
    Bg().SwitchBgPicture(1, false);
    StepFrame();
    EXPECT_EQ(engine::TweenScript::Count(Bg().BGImage_FadeIn().GetGameObject()), 1);
    EXPECT_EQ(engine::TweenScript::Count(Bg().BGImage().GetGameObject()), 1);
    EXPECT_EQ(Bg().BGImage_FadeInTween().MyRendererMode, Tool_Tween::RendererMode::Image);
    // Stopping the picture's tweens stops its fade where it is.
    engine::TweenScript::Stop(Bg().BGImage().GetGameObject());
    const float stopped = Bg().BGImage().Alpha();
    EXPECT_GT(stopped, 0.5f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Bg().BGImage().Alpha(), stopped);
    // Only the main picture's tween was stopped, so the overlay still finishes its fade and hides.
    StepSeconds(0.3);
    EXPECT_FALSE(Bg().BGImage_FadeIn().GetGameObject().ActiveSelf());
}

TEST_F(SceneBgObjTest, SwitchWithBlurEndsBlurredAndAMissingPictureFallsBackToTheDefault) {
    // SetUp provides no sprite for background 9, so the default one has to stand in.
    Bg().SwitchBgPicture(9, true);
    StepSeconds(0.55);
    EXPECT_EQ(Bg().Status, status::ShowBlur);
    EXPECT_EQ(Picture(), "Art/BgAtlas/BgAtlasDef.jpg");
}

// Red goes from 1 to 0 in ten steps, so the first one leaves 0.9.
TEST_F(SceneBgObjTest, ColourFadeStepsToTheTargetAndEndsExactlyThere) {
    Bg().BgColorTo(0.3f, Color{0.0f, 0.5f, 1.0f, 1.0f});
    EXPECT_NEAR(Bg().BGImage().GetColor().r, 0.9f, 1e-5f);
    StepSeconds(0.5);
    // Compared exactly, without a tolerance: the end must be the target colour itself, not a sum
    // of rounded steps.
    EXPECT_EQ(Bg().BGImage().GetColor(), (Color{0.0f, 0.5f, 1.0f, 1.0f}));
    EXPECT_EQ(Bg().BlurImage().GetColor(), kWhite);
}

TEST_F(SceneBgObjTest, CloseFromBlurFadesOutAndHidesEverythingAfterItsTimePlusATenth) {
    Bg().BlurIn(0.3f, kWhite);
    StepSeconds(1.0);
    ASSERT_EQ(Bg().Status, status::ShowBlur);
    Bg().Close(0.5f);
    StepSeconds(0.3);
    EXPECT_GT(Bg().BGImage().GetColor().a, 0.0f);
    EXPECT_LT(Bg().BGImage().GetColor().a, 1.0f);
    StepSeconds(0.28);
    EXPECT_TRUE(Bg().BGImage().GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Bg().BGImage().GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(Bg().BlurImage().GetColor().a, 0.0f);
    EXPECT_EQ(Bg().Status, status::ShowOrg);
    EXPECT_FALSE(Bg().BlurSource().Enabled());
    StepSeconds(0.05);
    EXPECT_FALSE(Bg().BGImage().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Bg().BlurImage().GetGameObject().ActiveSelf());
    EXPECT_EQ(Bg().Status, status::ShowOrg);
}

TEST_F(SceneBgObjTest, CloseWhenClosedDoesNothing) {
    // Switched on by hand while Status is still Close: a Close that did run would hide the picture
    // well within the 0.5 s waited.
    Bg().BGImage().GetGameObject().SetActive(true);
    Bg().Close(0.2f);
    StepSeconds(0.5);
    EXPECT_TRUE(Bg().BGImage().GetGameObject().ActiveSelf());
    EXPECT_EQ(Bg().Status, status::Close);
}

TEST_F(SceneBgObjTest, CoversComeInAtOnceAndFadeOutBeforeHiding) {
    Bg().BGCoverIn(0.5f);
    Bg().BGCoverGridIn(0.5f);
    EXPECT_TRUE(Bg().BGCover().GetGameObject().ActiveSelf());
    EXPECT_TRUE(Bg().BGCoverGrid().GetGameObject().ActiveSelf());
    // Only the grid is sent out, so the plain cover must still be there at the end. It is checked
    // at 0.25 s, half faded, and at 0.6 s, after its 0.5 s are over.
    Bg().BGCoverGridOut(0.5f);
    StepSeconds(0.25);
    EXPECT_TRUE(Bg().BGCoverGrid().GetGameObject().ActiveSelf());
    EXPECT_GT(Bg().BGCoverGrid().Alpha(), 0.0f);
    StepSeconds(0.35);
    EXPECT_FALSE(Bg().BGCoverGrid().GetGameObject().ActiveSelf());
    EXPECT_TRUE(Bg().BGCover().GetGameObject().ActiveSelf());
}

TEST_F(SceneBgObjTest, NoticeShowsAndClosesWithItsFade) {
    Bg().ShowCopyright();
    EXPECT_TRUE(Bg().CopyrightInfo().GetGameObject().ActiveSelf());
    Bg().CloseCopyright();
    // The notice must stay active while it fades, or the fade would not be seen: it is still there
    // at 0.2 s and gone by 0.35 s.
    StepSeconds(0.2);
    EXPECT_TRUE(Bg().CopyrightInfo().GetGameObject().ActiveSelf());
    StepSeconds(0.15);
    EXPECT_FALSE(Bg().CopyrightInfo().GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Bg().CopyrightInfo().GetColorValue().a, 0.0f);
}

}  // namespace
