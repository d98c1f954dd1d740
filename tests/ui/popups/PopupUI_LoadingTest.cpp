/*
 * Checks the timing and the end states of the loading popups: the dots of the general one, and the
 * opening, early hiding and spinner of the two network ones. Time moves only through the step
 * helpers, so a test can sample a popup in the middle of an animation. Wait means that the opening
 * is still running, and show that it has ended.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/services/CoreServices.h"
#include "engine/base/Time.h"
#include "tests/ui/popups/PopupsFixture.h"
#include "ui/popups/PopupUI_Loading.h"
#include "ui/popups/PopupUI_NetLoading1.h"
#include "ui/popups/PopupUI_NetLoading2.h"

namespace {

using popups_test::PopupsFixture;

class PopupUI_LoadingTest : public PopupsFixture {};

TEST_F(PopupUI_LoadingTest, DotsCycleEveryThreeTenthsOnceTheFadeEnded) {
    PopupUI_Loading* popup = Popup<PopupUI_Loading>();
    popup->Show();
    const std::string info = Text("Com", "Loading");
    EXPECT_EQ(popup->TextLoadInfo->GetText(), info);
    EXPECT_TRUE(popup->IsWait());

    // Sampled in the middle of each 0.3 s step.
    const std::vector<std::string> expected = {info, info + ".", info + "..", info + "...", info, info + "."};
    // Half a step puts the samples at 0.15, 0.45, 0.75 s and so on, away from the moments when the
    // text changes. Four steps make a cycle, so the fifth sample at 1.35 s shows no dots again.
    StepSeconds(0.15);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(popup->TextLoadInfo->GetText(), expected[i]) << i;
        // The second sample is taken 0.45 s after Show, by which time the opening must be over.
        if (i == 1) {
            EXPECT_TRUE(popup->IsShow());
        }
        StepSeconds(0.3);
    }
    EXPECT_FLOAT_EQ(popup->CanvasGroupThis()->Alpha(), 1.0f);
    // The content does not scale.
    EXPECT_FLOAT_EQ(popup->RectTransformPopupGroup()->LocalScale().x, 1.0f);
}

TEST_F(PopupUI_LoadingTest, HidingStopsTheDotsAndRunsNoCloseCallback) {
    PopupUI_Loading* popup = Popup<PopupUI_Loading>();
    popup->Show();
    StepSeconds(0.5);
    int calls = 0;
    popup->CloseEvent = [&] { ++calls; };
    popup->Hide();
    StepSeconds(0.4);
    EXPECT_TRUE(popup->IsHide());
    EXPECT_FLOAT_EQ(popup->CanvasGroupThis()->Alpha(), 0.0f);
    const std::string text = popup->TextLoadInfo->GetText();
    // Longer than two steps of 0.3 s, so dots that were still running would have changed the text.
    StepSeconds(0.7);
    EXPECT_EQ(popup->TextLoadInfo->GetText(), text);
    // Unlike the network popups below, which call CloseEvent once, this one must not call it at
    // all.
    EXPECT_EQ(calls, 0);
}

TEST_F(PopupUI_LoadingTest, TheCoreLoadingServiceShowsAndHidesThePage) {
    PopupsSetup::Register();
    CoreServices::LoadingPopup()->Hide();  // nothing to close yet
    CoreServices::LoadingPopup()->Show();
    StepFrame();
    // The page is looked up only after the service has shown it and a frame has passed; it may
    // still be opening, hence the check for either state.
    auto* popup = Station().FindPopup<PopupUI_Loading>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShowOrWait());
    StepSeconds(0.4);
    CoreServices::LoadingPopup()->Hide();
    StepSeconds(0.4);
    EXPECT_TRUE(popup->IsHide());
}

class NetLoadingTest : public PopupsFixture {
protected:
    PopupUIBase* Open(bool first) {
        if (first)
            return Popup<PopupUI_NetLoading1>();
        return Popup<PopupUI_NetLoading2>();
    }
};

TEST_F(NetLoadingTest, OpeningsEndShownInPlace) {
    PopupUIBase* band = Open(true);
    band->Show();
    EXPECT_TRUE(band->IsWait());
    StepSeconds(0.3);
    EXPECT_TRUE(band->IsWait());  // 0.4 s in all
    // Brings the total to 0.5 s, just past the end of the opening.
    StepSeconds(0.2);
    EXPECT_TRUE(band->IsShow());
    EXPECT_FLOAT_EQ(band->RectTransformPopupGroup()->SizeDelta().y, PopupUI_NetLoading1::BandHeight);

    PopupUIBase* panel = Open(false);
    panel->Show();
    // The panel starts below its place and slides up to 0, so a negative y right after Show proves
    // that the slide has begun.
    EXPECT_LT(panel->RectTransformPopupGroup()->AnchoredPosition().y, 0.0f);
    StepSeconds(0.2);
    EXPECT_TRUE(panel->IsShow());
    EXPECT_FLOAT_EQ(panel->RectTransformPopupGroup()->AnchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(panel->CanvasGroupThis()->Alpha(), 1.0f);
}

TEST_F(NetLoadingTest, HiddenBeforeTheOpeningEndedEndsHidden) {
    for (bool first : {true, false}) {
        PopupUIBase* popup = Open(first);
        int calls = 0;
        popup->CloseEvent = [&] { ++calls; };
        popup->Show();
        // Short enough to fall inside both openings, so Hide meets a popup that is still moving.
        StepSeconds(0.05);
        popup->Hide();
        StepSeconds(1.0);
        EXPECT_TRUE(popup->IsHide()) << first;
        EXPECT_FLOAT_EQ(popup->CanvasGroupThis()->Alpha(), 0.0f) << first;
        // A hidden popup is parked under the station's hide node; a late end of the opening must
        // not leave it elsewhere.
        EXPECT_TRUE(popup->GetGameObject().IsChildOf(Station().RectTransformPopupHide()->GetGameObject()))
            << first;
        EXPECT_EQ(calls, 1) << first;
    }
}

TEST_F(NetLoadingTest, TheSpinnerJumps45DegreesEveryFifthFrame) {
    auto* band = Open(true);
    band->Show();
    // The cast is valid because Open(true) returns a PopupUI_NetLoading1.
    auto* spinner = static_cast<PopupUI_NetLoading1*>(band)->RectTransformLoading.Get();
    ASSERT_NE(spinner, nullptr);
    int changes = 0;
    float last = spinner->LocalEulerAngles().z;
    for (int i = 0; i < 20; ++i) {
        StepFrame();
        const float now = spinner->LocalEulerAngles().z;
        if (std::fabs(now - last) > 0.01f) {
            ++changes;
            EXPECT_EQ(engine::Time::FrameCount() % 5, 0);
            // Five frames at -9 degrees make one jump of 45. On frame 45 the product is -405,
            // which fmod brings to -45.
            const float expected = std::fmod(static_cast<float>(engine::Time::FrameCount()) * -9.0f, 360.0f);
            // The remainder folds the difference into -180 to 180, so 315 and -45 count as the
            // same angle.
            EXPECT_NEAR(std::remainder(now - expected, 360.0f), 0.0f, 0.01f);
        }
        last = now;
    }
    // Twenty frames in a row contain exactly four multiples of 5, wherever the count starts.
    EXPECT_EQ(changes, 4);
}

}  // namespace
