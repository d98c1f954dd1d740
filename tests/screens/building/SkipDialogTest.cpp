// The timer skip dialogs: the price of the whole minutes left, the ticket, the day's adverts and the
// close when the countdown ends.
#include <gtest/gtest.h>

#include "data/save/SaveDataSystem.h"
#include "player/countdown/CDSystem.h"
#include "screens/building/PopupUI_SkipChoice.h"
#include "tests/screens/building/BuildingScreensFixture.h"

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

}  // namespace
}  // namespace building_test
