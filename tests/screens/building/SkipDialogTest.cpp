// The timer skip dialogs: the price of the whole minutes left, the ticket, the day's adverts and the
// close when the countdown ends.
#include <gtest/gtest.h>

#include "data/save/SaveDataSystem.h"
#include "engine/base/Platform.h"
#include "player/countdown/CDSystem.h"
#include "player/items/ItemManager.h"
#include "screens/building/PopupUI_BuildingCampfire.h"
#include "screens/building/PopupUI_BuildingCampfireSkip.h"
#include "screens/building/PopupUI_BuildingWorkPlaceBase.h"
#include "screens/building/PopupUI_SkipChoice.h"
#include "tests/screens/building/BuildingScreensFixture.h"
#include "ui/ads/AdsManager.h"
#include "ui/ads/AdsSetting.h"
#include "ui/ads/AdsSystem_Other.h"
#include "ui/ads/DesktopOtherAdsService.h"
#include "ui/ads/PopupUI_RewardedVideo.h"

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

// The campfire's dialog is the skip dialog on one board slot: its fixed price, its captions and the
// campfire's own count of the day's adverts.
TEST_F(SkipDialogTest, TheCampfireDialogIsTheSkipDialogOfItsSlot) {
    auto* board = Open<PopupUI_BuildingCampfire>(Campfire);
    const int index = board->SelectIndex;
    board->ClickRefresh();
    Settle();
    SaveDataSystem::Instance().Get_PlayerInfoData().Ads_MPSkip = 20;
    SaveDataSystem::Instance().Get_PlayerInfoData().Ads_CfSkip = 18;
    board->ElementCampfireQuests[static_cast<size_t>(index)]->ClickSkip();
    Settle();
    auto* skip = Station().FindPopup<PopupUI_BuildingCampfireSkip>();
    ASSERT_NE(skip, nullptr);
    PopupUI_SkipChoiceBase& dialog = *skip;
    EXPECT_EQ(dialog.BoundCDSystem(), &board->CDSystem_Campfire_Fakes[static_cast<size_t>(index)]);
    EXPECT_EQ(dialog.SkipCostGem, PopupUI_BuildingCampfireSkip::PriceGem);
    EXPECT_EQ(dialog.TextTicket->GetText(), "Finish now");
    EXPECT_EQ(dialog.TextAds->GetText(), "-20 min");
    EXPECT_EQ(dialog.TextAdsTimes->GetText(), "2 left today");
    EXPECT_TRUE(dialog.ButtonAdsSkip->IsInteractable());
    // The slot's wait ends while it is open: it closes.
    Advance(20 * 60);
    Settle();
    EXPECT_TRUE(skip->IsHide());
    EXPECT_EQ(dialog.BoundCDSystem(), nullptr);
}

// The advert choice through the ads facade and the desktop's own offline service: a failed load and
// a stand-in video closed early change nothing; one watched to the end ends the slot's wait, once.
class DesktopAdvertTest : public SkipDialogTest {
protected:
    void SetUp() override {
        SkipDialogTest::SetUp();
        AdsManager::Reset();
        AdsSetting::SetInstance(std::make_unique<AdsSetting>());
        engine::Platform::SetKind(engine::PlatformKind::Desktop);
    }
    void TearDown() override {
        AdsManager::Reset();
        SkipDialogTest::TearDown();
    }
    // The facade on the desktop form in this mode, initialised and preloaded.
    std::shared_ptr<DesktopOtherAdsService> Desktop(DesktopOtherAdsService::Mode mode) {
        AdsManager::Reset();
        auto service = std::make_shared<DesktopOtherAdsService>(mode);
        AdsManager::SetOtherAdsService(service);
        AdsManager::Init();
        Settle();
        return service;
    }
    PopupUI_RewardedVideo* Video() { return Station().FindPopup<PopupUI_RewardedVideo>(); }
};

TEST_F(DesktopAdvertTest, OnlyAVideoWatchedToTheEndSkipsTheCampfireWait) {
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
    // No ad loads: the request fails after a frame, nothing plays, the dialog stays.
    std::shared_ptr<DesktopOtherAdsService> service = Desktop(DesktopOtherAdsService::Mode::LoadFails);
    skip->ClickAdsSkip();
    Settle();
    EXPECT_TRUE(Log().Contains(AdsSystem_Other::LoadFailedLog));
    EXPECT_EQ(service->Shows(), 0);
    EXPECT_TRUE(Video() == nullptr || !Video()->Playing());
    EXPECT_EQ(queuedAds(), 0);
    EXPECT_TRUE(skip->IsShow());
    // The stand-in video plays over the dialog; closed before its end it pays nothing.
    service = Desktop(DesktopOtherAdsService::Mode::Player);
    skip->ClickAdsSkip();
    Settle();
    ASSERT_NE(Video(), nullptr);
    ASSERT_TRUE(Video()->Playing());
    EXPECT_TRUE(Video()->IsShow());
    Video()->ClickX();
    Settle();
    EXPECT_FALSE(Video()->Playing());
    EXPECT_TRUE(Video()->IsHide());
    EXPECT_EQ(queuedAds(), 0);
    EXPECT_TRUE(skip->IsShow());
    // Watched to the end (the next ad loaded after the close): the skip is queued once and the
    // dialog closes.
    skip->ClickAdsSkip();
    Settle();
    ASSERT_TRUE(Video()->Playing());
    EXPECT_EQ(queuedAds(), 0) << "nothing before the end";
    StepSeconds(PopupUI_RewardedVideo::DefaultSeconds);
    Settle();
    EXPECT_FALSE(Video()->Playing());
    EXPECT_EQ(service->Shows(), 2);
    EXPECT_EQ(queuedAds(), 1);
    EXPECT_TRUE(skip->IsHide());
    EXPECT_TRUE(board->ElementCampfireQuests[static_cast<size_t>(index)]->IsAvailable());
}

// The workplace's skip dialog on the desktop form's told outcomes: only a watched video takes the
// hour off the running job and counts one of the day's adverts.
TEST_F(DesktopAdvertTest, TheWorkplaceSkipsAnHourOnlyForAWatchedVideo) {
    struct Case {
        DesktopOtherAdsService::Mode mode;
        bool skipped;
    };
    ItemManager::AddItem(Map, 200001, 3);
    auto* popup = Open<PopupUI_BuildingWorkPlace>(WorkPlace);
    popup->PageWorkPlaceMake->ElementWorkPlaceMakes[0]->ClickMake();
    Settle();
    ASSERT_TRUE(popup->IsRunning());
    for (const Case c : {Case{DesktopOtherAdsService::Mode::LoadFails, false},
                         Case{DesktopOtherAdsService::Mode::ClosedEarly, false},
                         Case{DesktopOtherAdsService::Mode::Watched, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Desktop(c.mode);
        const engine::DateTime end = Record(WorkPlace).BuildingWorkPlaceStateDate.MakeEndTime;
        const int used = SaveDataSystem::Instance().Get_PlayerInfoData().Ads_MPSkip;
        popup->ElementWorkPlaceMaking->ClickSkip();
        Settle();
        auto* skip = Station().FindPopup<PopupUI_SkipChoice>();
        ASSERT_NE(skip, nullptr);
        ASSERT_TRUE(skip->IsShow());
        skip->ClickAdsSkip();
        Settle();
        const engine::DateTime now = Record(WorkPlace).BuildingWorkPlaceStateDate.MakeEndTime;
        EXPECT_EQ(now != end, c.skipped);
        EXPECT_EQ(SaveDataSystem::Instance().Get_PlayerInfoData().Ads_MPSkip, used + (c.skipped ? 1 : 0));
        EXPECT_EQ(skip->IsHide(), c.skipped);
        if (!skip->IsHide()) {
            skip->ClickX();
            Settle();
        }
    }
}

}  // namespace
}  // namespace building_test
