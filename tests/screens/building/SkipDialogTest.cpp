// The timer skip dialogs: the price of the whole minutes left, the ticket, the day's adverts and the
// close when the countdown ends.
#include <gtest/gtest.h>

#include "data/save/SaveDataSystem.h"
#include "player/countdown/CDSystem.h"
#include "screens/building/PopupUI_BuildingCampfire.h"
#include "screens/building/PopupUI_BuildingCampfireSkip.h"
#include "screens/building/PopupUI_SkipChoice.h"
#include "tests/screens/building/BuildingScreensFixture.h"
#include "tests/ui/services/FakeAdsServices.h"
#include "ui/ads/AdsManager.h"
#include "ui/ads/AdsSetting.h"

namespace building_test {
namespace {

class SkipDialogTest : public BuildingScreensFixture {};

TEST_F(SkipDialogTest, ThePriceIsThatOfTheWholeMinutesLeft) {
    struct Case {
        int seconds;
        int gems;
    };
    for (const Case c : {Case{30, 0}, Case{7 * 60, 2}, Case{60 * 60, 9}, Case{59 * 60 + 59, 9},
                         Case{100 * 60, 16}, Case{1440 * 60, 217}, Case{-5, 0}})
        EXPECT_EQ(PopupUI_SkipChoiceBase::PriceOf(c.seconds), c.gems) << c.seconds;
}

TEST_F(SkipDialogTest, TheDialogFollowsItsCountdownAndTheDaysAdverts) {
    CDSystem countdown;
    countdown.SetCD(Now().AddMinutes(100));
    int gem = 0;
    auto* popup = Popup<PopupUI_SkipChoice>();
    SaveDataSystem::Instance().Get_PlayerInfoData().Ads_MPSkip = 20;
    popup->Show(
        countdown, [&] { ++gem; }, nullptr, nullptr);
    Settle();
    EXPECT_EQ(popup->SkipCostGem, 16);
    EXPECT_FALSE(popup->ButtonAdsSkip->IsInteractable());
    EXPECT_EQ(popup->TextAdsTimes->GetText(), "0 left today");
    // Too few gems: refused, the dialog stays.
    popup->ClickGemSkip();
    EXPECT_EQ(gem, 0);
    EXPECT_TRUE(popup->IsShow());
    Settle();
    // The countdown ends while it is open: it closes and no action runs.
    Advance(100 * 60);
    Settle();
    EXPECT_TRUE(popup->IsHide());
    EXPECT_EQ(gem, 0);
}

TEST_F(SkipDialogTest, NineteenAdvertsLeaveOne) {
    CDSystem countdown;
    countdown.SetCD(Now().AddMinutes(30));
    SaveDataSystem::Instance().Get_PlayerInfoData().Ads_MPSkip = 19;
    auto* popup = Popup<PopupUI_SkipChoice>();
    popup->Show(countdown, nullptr, nullptr, nullptr);
    Settle();
    EXPECT_TRUE(popup->ButtonAdsSkip->IsInteractable());
    EXPECT_EQ(popup->TextAdsTimes->GetText(), "1 left today");
}

// The advert choice through the ads facade on a scripted service: a failed load and an advert closed
// early change nothing; a watched one ends the slot's wait, once.
TEST_F(SkipDialogTest, OnlyAWatchedAdvertSkipsTheCampfireWait) {
    AdsManager::Reset();
    AdsSetting::SetInstance(std::make_unique<AdsSetting>());
    auto ads = std::make_shared<FakeOtherAdsService>();
    AdsManager::SetOtherAdsService(ads);
    AdsManager::Init();
    ads->CompleteInit();
    Settle();
    auto* board = Open<PopupUI_BuildingCampfire>(Campfire);
    const int index = board->SelectIndex;
    board->ClickRefresh();
    Settle();
    board->ElementCampfireQuests[static_cast<size_t>(index)]->ClickSkip();
    Settle();
    auto* skip = Station().FindPopup<PopupUI_BuildingCampfireSkip>();
    ASSERT_NE(skip, nullptr);
    const auto queuedAds = [] {
        int count = 0;
        for (const CampfireEvent& event : CampfireQuestCreatorBase::CampfireEvents())
            count += event.EventName == eCampfireEventName::SkipAds ? 1 : 0;
        return count;
    };
    // The load fails.
    skip->ClickAdsSkip();
    Settle();
    if (!ads->loads.empty())
        ads->LoadFails(ads->loads.size() - 1);
    Settle();
    EXPECT_EQ(queuedAds(), 0);
    EXPECT_TRUE(skip->IsShow());
    // Closed before the end.
    skip->ClickAdsSkip();
    Settle();
    ASSERT_FALSE(ads->loads.empty());
    ads->LoadSucceeds(ads->loads.size() - 1);
    Settle();
    if (!ads->shows.empty())
        ads->ShowCompletes(ads->shows.size() - 1, OtherAdsShowCompletionState::Skipped);
    Settle();
    EXPECT_EQ(queuedAds(), 0);
    // Watched to the end.
    skip->ClickAdsSkip();
    Settle();
    ads->LoadSucceeds(ads->loads.size() - 1);
    Settle();
    ASSERT_FALSE(ads->shows.empty());
    ads->ShowCompletes(ads->shows.size() - 1, OtherAdsShowCompletionState::Completed);
    Settle();
    EXPECT_EQ(queuedAds(), 1);
    EXPECT_TRUE(skip->IsHide());
    EXPECT_TRUE(board->ElementCampfireQuests[static_cast<size_t>(index)]->IsAvailable());
    AdsManager::Reset();
}

}  // namespace
}  // namespace building_test
