/*
 * Drives the mission progress popup against a work that SetUp really starts for character 0, so
 * times, path and buttons come from live state. One path opens the popup in its map mode and
 * watches the close action. The other mimics a return from a song: SetTotalData first works out
 * the times before and after, then ShowProgressAction plays the change. Because walking and fading
 * take time, the tests poll with Until before they read the outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/LocalizationManager.h"
#include "engine/base/Platform.h"
#include "island/base/api/IslandGameAPI.h"
#include "player/work/CharacterWorkManager.h"
#include "screens/character/PopupUI_MissionProgress.h"
#include "tests/screens/character/CharacterScreensFixture.h"
#include "ui/station/ShownLayoutCheck.h"

namespace character_test {
namespace {

// The layout faults the shown-layout check finds on a popup that name the object.
std::vector<std::string> FaultsNaming(PopupUIBase& popup, const std::string& name,
                                      const std::string& object) {
    std::vector<std::string> found;
    const engine::Rect screen{0.0f, 0.0f, static_cast<float>(engine::Platform::ScreenWidth()),
                              static_cast<float>(engine::Platform::ScreenHeight())};
    for (const std::string& fault : ShownLayoutCheck::FaultsUnder(popup.GetGameObject(), name, screen)) {
        // This is a substring match, so a fault that mentions the object only as a neighbour is
        // kept as well.
        if (fault.find(object) != std::string::npos)
            found.push_back(fault);
    }
    return found;
}

class MissionProgressTest : public CharacterScreensFixture {
protected:
    void SetUp() override {
        CharacterScreensFixture::SetUp();
        auto started = IslandGameAPI::AreaManager()->DoAreaExplore(0, 2, 0, -1, false);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // work.
        ASSERT_TRUE(Until([&] { return started.IsCompleted(); }));
        ASSERT_TRUE(started.Result().IsSuccess);
    }
    PopupUI_MissionProgress* FromMap() {
        auto* popup = Popup<PopupUI_MissionProgress>();
        popup->ShowMainMapMode(
            0, [this] { ++closes; }, nullptr, nullptr, nullptr);
        // A gtest ASSERT returns without a value and can't be used in a function that returns a
        // pointer, hence EXPECT here.
        EXPECT_TRUE(Until([popup] { return popup->Settled(); }));
        return popup;
    }
    int closes = 0;
};

// Counts the close action over three ways of hiding: the forced hide leaves 0, the X raises it to
// 1, and a plain Show and Hide afterwards keeps it at 1.
TEST_F(MissionProgressTest, ARunningWorkOffersItsSongAndTheCloseActionRunsOnceAndNeverAfterAForcedHide) {
    PopupUI_MissionProgress* popup = FromMap();
    EXPECT_EQ(popup->Data().MissionMode, 0);
    EXPECT_TRUE(popup->Controls().PlayShown);
    EXPECT_TRUE(popup->Controls().PlayEnabled);
    EXPECT_FALSE(popup->Controls().FinishShown);
    ASSERT_GE(popup->WorkMap->Path().PointPos.size(), 2u);

    popup->Hide_NoCallBack();
    ASSERT_TRUE(Until([popup] { return popup->IsHide(); }));
    EXPECT_EQ(closes, 0) << "the forced return to the lobby runs no close action";

    // Opening from the map again hands over a new close action, so the count below doesn't depend
    // on the one given before the forced hide.
    popup = FromMap();
    popup->ClickX();
    ASSERT_TRUE(Until([popup] { return popup->IsHide(); }));
    EXPECT_EQ(closes, 1);
    popup->Show();
    ASSERT_TRUE(Until([popup] { return popup->IsShow(); }));
    popup->Hide();
    ASSERT_TRUE(Until([popup] { return popup->IsHide(); }));
    EXPECT_EQ(closes, 1) << "the close action is cleared once it ran";
}

TEST_F(MissionProgressTest, AfterASongTheHeadWalksTheTimeItTookOffAndTheControlsWaitForIt) {
    const int need = CharacterWorkManager::Get_WorkNeedTime(0);
    // The song takes off 120, so the work must need more than that or it would end here and follow
    // the completed path instead.
    ASSERT_GT(need, 120);
    auto* popup = Popup<PopupUI_MissionProgress>();
    popup->SetTotalData(120, 0);
    // With a need of 300, for example, 180 would be left after the song.
    EXPECT_EQ(popup->Data().PreWorkNeedTime, need - 120);
    int closed = 0;
    IMissionProgressPopup::Handlers handlers;
    handlers.close = [&closed] { ++closed; };
    popup->ShowProgressAction(120, handlers);
    ASSERT_TRUE(Until([popup] { return popup->IsShow(); }));
    EXPECT_FALSE(popup->Controls().PlayEnabled) << "the controls wait while the progress is shown";
    // The start of the walk is awaited first. Waiting only for its end would succeed at once,
    // before the head had moved.
    ASSERT_TRUE(Until([popup] { return popup->WorkMap->Walking(); }));
    ASSERT_TRUE(Until([popup] { return !popup->WorkMap->Walking(); }, 600));
    EXPECT_FLOAT_EQ(popup->WorkMap->ShownRate(), popup->Data().PreWorkRate);
    EXPECT_EQ(popup->WorkMap->TextTimerAdd->GetText().front(), '-');
    EXPECT_TRUE(popup->Controls().PlayEnabled);
    popup->ClickFinish();
    ASSERT_TRUE(Until([popup] { return popup->IsHide(); }));
    EXPECT_EQ(closed, 1);
}

// Takes off exactly the whole remaining need, the boundary at which the work counts as completed.
TEST_F(MissionProgressTest, ASongThatEndsTheWorkStampsItCompletedFadesTheTimerAndClearsTheEndPoint) {
    const int need = CharacterWorkManager::Get_WorkNeedTime(0);
    auto* popup = Popup<PopupUI_MissionProgress>();
    // An earlier mission that failed left its stamp in the banner.
    const std::string failed =
        LocalizationManager::GetTranslation(LocalizationTable::UI, "MissionProgress_Failed");
    // Starting from a different text means the comparison below passes only if the popup writes
    // the label itself.
    popup->TextCompleted->SetText(failed);
    popup->SetTotalData(need, 0);
    ASSERT_TRUE(popup->Data().Completed()) << "the song takes off all the time left";
    ASSERT_GT(popup->Data().WorkNeedTime, 0);
    popup->ShowProgressAction(need, {});
    ASSERT_TRUE(Until([popup] { return popup->Controls().FinishShown; }, 1200));
    EXPECT_TRUE(popup->GroupCompletedInfo->ActiveSelf());
    EXPECT_EQ(popup->TextCompleted->GetText(),
              LocalizationManager::GetTranslation(LocalizationTable::UI, "MissionProgress_Completed"));
    EXPECT_TRUE(popup->WorkMap->MapPointEnd->ClearTag->GetGameObject().ActiveSelf())
        << "the end point is cleared";
    // The fade has to land on exactly zero, since the comparison allows no tolerance.
    EXPECT_TRUE(Until([popup] { return popup->WorkMap->elementTimeGroup->Alpha() == 0.0f; }, 120))
        << "the timer fades out";
}

// The time a song took off shows inside the mini-map, not across its border.
TEST_F(MissionProgressTest, TheTimeASongTookOffShowsInsideTheMiniMap) {
    auto* popup = Popup<PopupUI_MissionProgress>();
    popup->SetTotalData(120, 0);
    popup->ShowProgressAction(120, {});
    ASSERT_TRUE(Until([popup] { return popup->IsShow(); }));
    ASSERT_TRUE(Until([popup] { return popup->WorkMap->TextTimerAdd->GetGameObject().ActiveInHierarchy(); }));
    // The label is measured 0.6 seconds after it becomes active, not in its first frame.
    StepSeconds(0.6);
    EXPECT_EQ(FaultsNaming(*popup, "PopupUI_MissionProgress", "TextTimerAdd"), std::vector<std::string>{});
}

}  // namespace
}  // namespace character_test
