/*
 * Checks how the reward and item popups behave over time and what they write on their parts.
 * Several tests step game time to just before and just after a delay and tap on both sides, to
 * show that an early tap is ignored and a later one closes the popup. Callbacks add to a counter
 * or a list, which tells both whether and when the caller's flow goes on. Some popups call back at
 * the tap and others only after closing, so the moment of each check matters.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "tests/widgets/popups/PopupTestFixture.h"
#include "widgets/popups/PopupUI_ItemAward.h"
#include "widgets/popups/PopupUI_ItemInfoState.h"
#include "widgets/popups/PopupUI_MapLevelUp.h"
#include "widgets/popups/PopupUI_Reward.h"
#include "widgets/popups/PopupUI_RewardCharacter.h"
#include "widgets/popups/PopupUI_RewardSong.h"
#include "widgets/popups/PopupUI_RewardSongPack.h"
#include "widgets/services/WidgetServices.h"

namespace popups_test {
namespace {

class RewardPopupsTest : public PopupTestFixture {};

TEST_F(RewardPopupsTest, CountRowsAreRevealedBeforeNameRowsAndTheButtonsWaitForTheLast) {
    PopupUI_Reward* popup = Popup<PopupUI_Reward>();
    int closed = 0;
    // Id 3 makes a name row (ElementMissionAward2s) and 100001 a count row
    // (ElementMissionAward3s). The name row is given first, so the reveal order checked below
    // cannot come from the input order.
    popup->ShowReward({{3, 1}, {100001, 50}}, [&] { ++closed; });
    EXPECT_TRUE(popup->IsWait());
    StepFrames(3);
    ASSERT_EQ(popup->ElementMissionAward3s.size(), 1u);
    ASSERT_EQ(popup->ElementMissionAward2s.size(), 1u);
    // The player head comes first in the layout.
    EXPECT_LT(popup->ElementMissionAward2s[0]->GetGameObject().SiblingIndex(),
              popup->ElementMissionAward3s[0]->GetGameObject().SiblingIndex());
    EXPECT_FLOAT_EQ(popup->ElementMissionAward3s[0]->GetGameObject().GetTransform().LocalScale().x, 1.0f);
    StepSeconds(0.12);
    EXPECT_GT(popup->ElementMissionAward3s[0]->CanvasGroupThis->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(popup->ElementMissionAward2s[0]->CanvasGroupThis->Alpha(), 0.0f);
    // 0.15 + 0.1 + 0.1 + 0.5 s: still waiting at 0.8 s, shown at 0.9 s.
    StepSeconds(0.63);
    // So far 0.12 + 0.63 = 0.75 s and three frames have passed, short of the 0.85 s total, so this
    // tap must do nothing.
    popup->ClickX();
    EXPECT_TRUE(popup->IsWait());
    StepSeconds(0.15);
    EXPECT_TRUE(popup->IsShow());
    popup->ButtonConfirm->Press();
    // The callback waits for the popup to close: not yet run 0.1 s after the press, run by 0.2 s.
    StepSeconds(0.1);
    EXPECT_EQ(closed, 0);
    StepSeconds(0.1);
    EXPECT_EQ(closed, 1);
}

TEST_F(RewardPopupsTest, OneRewardIsDrawnLarger) {
    PopupUI_Reward* popup = Popup<PopupUI_Reward>();
    popup->ShowReward(ItemValueStateData{100000, 250}, nullptr);
    StepFrames(3);
    ASSERT_EQ(popup->ElementMissionAward3s.size(), 1u);
    // A lone reward is scaled by 1.5; the two rewards of the test above keep 1.0.
    EXPECT_FLOAT_EQ(popup->ElementMissionAward3s[0]->GetGameObject().GetTransform().LocalScale().x, 1.5f);
}

TEST_F(RewardPopupsTest, EachRewardRowNamesItsItemUnderItsCount) {
    PopupUI_Reward* popup = Popup<PopupUI_Reward>();
    popup->ShowReward({{100000, 250}, {200001, 3}, {1, 20}}, nullptr);
    StepFrames(3);
    ASSERT_EQ(popup->ElementMissionAward3s.size(), 3u);
    struct Case {
        const char* name;
        const char* count;
    };
    const Case cases[] = {{"Money", "x250"}, {"Wood", "x3"}, {"Island experience", "x20"}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(popup->ElementMissionAward3s[i]->TextName->GetText(), cases[i].name);
        EXPECT_EQ(popup->ElementMissionAward3s[i]->TextCount->GetText(), cases[i].count);
        EXPECT_TRUE(popup->ElementMissionAward3s[i]->CountBack->ActiveSelf());
    }
}

TEST_F(RewardPopupsTest, AnUnknownSongOrPackEndsTheCallersFlowAtOnce) {
    std::vector<std::string> order;
    auto* song = Popup<PopupUI_RewardSong>();
    // No songs are set in the fake rules, so 999 is unknown. The callback must still run, or a
    // caller waiting for it to go on would stall.
    song->ShowSongUnlock(999, [&] { order.push_back("song"); });
    StepFrame();
    EXPECT_EQ(order, std::vector<std::string>{"song"});
    song->ShowChartUnlock(998, 3, [&] { order.push_back("chart"); });
    StepFrame();
    EXPECT_FALSE(song->IsShowOrWait());
    auto* pack = Popup<PopupUI_RewardSongPack>();
    pack->Show(77, [&] { order.push_back("pack"); });
    pack->Show(std::string("NoSuchPack"), [&] { order.push_back("pack2"); });
    StepFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"song", "chart", "pack", "pack2"}));
    EXPECT_FALSE(pack->IsShowOrWait());
}

TEST_F(RewardPopupsTest, SongPackProductIdsAreZeroPaddedToThreeDigits) {
    EXPECT_EQ(PopupUI_RewardSongPack::ProductID(7), "SongPack007");
    EXPECT_EQ(PopupUI_RewardSongPack::ProductID(1234), "SongPack1234");
}

TEST_F(RewardPopupsTest, TheSongPackCallsBackAtTheTapAndHidesSlotsWithoutSongs) {
    auto* pack = Popup<PopupUI_RewardSongPack>();
    int closed = 0;
    // "SongPack2" of the sample holds song 3 alone.
    pack->Show(std::string("SongPack2"), [&] { ++closed; });
    StepFrames(2);
    EXPECT_TRUE(pack->ImageSong[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(pack->ImageSong[1]->GetGameObject().ActiveSelf());
    StepSeconds(0.9);
    // About 0.9 s in, the tap is still ignored; 0.2 s later the popup takes it.
    pack->ClickBlock(nullptr);
    EXPECT_EQ(closed, 0);
    StepSeconds(0.2);
    ASSERT_TRUE(pack->IsShow());
    pack->ClickBlock(nullptr);
    // No time is stepped after the tap, so the callback comes with the tap itself and not after
    // the closing.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(pack->IsWait());
}

TEST_F(RewardPopupsTest, TheCharacterPopupHoldsForEightTenths) {
    auto* popup = Popup<PopupUI_RewardCharacter>();
    int closed = 0;
    popup->Show(1, [&] { ++closed; });
    // 0.7 s falls before the end of the 0.8 s hold, and 0.7 + 0.2 = 0.9 s after it.
    StepSeconds(0.7);
    popup->EscapeDo();
    EXPECT_FALSE(popup->IsShow());
    StepSeconds(0.2);
    ASSERT_TRUE(popup->IsShow());
    EXPECT_NE(popup->TextUnlock->GetText().find(Text("Character", "CharName_1")), std::string::npos);
    popup->EscapeDo();
    StepSeconds(0.2);
    EXPECT_EQ(closed, 1);
}

struct AwardCase {
    int stacks;
    int cells;
    float height;
};

TEST_F(RewardPopupsTest, TheAwardListFillsLinesOfFiveAndGrowsFromTheSixthItem) {
    // Cells are rounded up to whole lines of five: 6 stacks give 10 cells. The height grows once,
    // from 220 to 366 for the second line, and stays there for a third.
    const std::vector<AwardCase> cases = {{0, 0, 220.0f},  {1, 5, 220.0f},   {5, 5, 220.0f},
                                          {6, 10, 366.0f}, {10, 10, 366.0f}, {11, 15, 366.0f}};
    auto* popup = Popup<PopupUI_ItemAward>();
    for (const AwardCase& c : cases) {
        EXPECT_EQ(PopupUI_ItemAward::CellCount(c.stacks), c.cells) << c.stacks;
        std::vector<ItemValueStateData> awards;
        // The ids differ because a repeated item would be summed into one stack and fewer cells
        // would show. Counts start at 1, hence the "X1" below.
        for (int i = 0; i < c.stacks; ++i)
            awards.push_back({200001 + i, i + 1});
        popup->Show(awards);
        StepSeconds(0.3);
        ASSERT_EQ(static_cast<int>(popup->ElementMissionAwards.size()), c.cells) << c.stacks;
        int shown = 0;
        for (const auto& cell : popup->ElementMissionAwards)
            shown += cell->GetGameObject().ActiveSelf() ? 1 : 0;
        // Spare cells exist but are inactive: 6 stacks in 10 cells leave 4 hidden.
        EXPECT_EQ(shown, c.stacks) << c.stacks;
        if (c.stacks > 0)
            EXPECT_EQ(popup->ElementMissionAwards[0]->TextCount->GetText(), "X1") << c.stacks;
        EXPECT_FLOAT_EQ(popup->ScrollRectAward->GetGameObject().GetRectTransform()->SizeDelta().y, c.height)
            << c.stacks;
    }
    popup->EscapeDo();
    StepSeconds(0.2);
    EXPECT_TRUE(popup->IsHide());
}

struct DigitCase {
    int level;
    bool tens;
    int tensDigit;
    int unitsDigit;
};

TEST_F(RewardPopupsTest, TheLevelUpShowsOneOrTwoDigitsAndClosesAfterItsEntrance) {
    // Level 0 comes after 20 on the same popup, so the tens image must be hidden again, not only
    // shown.
    const std::vector<DigitCase> cases = {
        {7, false, 0, 7}, {10, true, 1, 0}, {20, true, 2, 0}, {0, false, 0, 0}};
    rules->mapID = 2;
    auto* popup = Popup<PopupUI_MapLevelUp>();
    for (const DigitCase& c : cases) {
        std::vector<std::string> order;
        popup->Show(c.level, [&] { order.push_back("continuation"); });
        StepSeconds(0.2);
        EXPECT_EQ(popup->ImageLevelA->GetGameObject().ActiveSelf(), c.tens) << c.level;
        if (c.tens)
            EXPECT_EQ(popup->ImageLevelA->GetSprite(), popup->SpriteLv[static_cast<size_t>(c.tensDigit)])
                << c.level;
        // Without this, two null sprites would compare equal and the check below would pass.
        ASSERT_NE(popup->SpriteLv[static_cast<size_t>(c.unitsDigit)], nullptr);
        EXPECT_EQ(popup->ImageLevelB->GetSprite(), popup->SpriteLv[static_cast<size_t>(c.unitsDigit)])
            << c.level;
        // Taps are ignored until 1.45 s after opening.
        StepSeconds(1.1);
        // 0.2 + 1.1 = 1.3 s is before the 1.45 s mark, and the next 0.2 s makes 1.5 s, after it.
        popup->ClickBlock(nullptr);
        EXPECT_TRUE(order.empty()) << c.level;
        StepSeconds(0.2);
        ASSERT_TRUE(popup->IsShow()) << c.level;
        // Drops anything logged earlier, so that only the calls of the accepted tap are compared.
        rules->calls.clear();
        popup->ClickBlock(nullptr);
        EXPECT_EQ(rules->calls, std::vector<std::string>{"CheckAllDailogue 2"}) << c.level;
        EXPECT_EQ(order, std::vector<std::string>{"continuation"}) << c.level;
        StepSeconds(0.2);
    }
}

TEST_F(RewardPopupsTest, TheItemInformationShowsTheHeldCountExceptForEquipment) {
    rules->counts[200001] = 12;
    auto* popup = Popup<PopupUI_ItemInfoState>();
    popup->Show(200001, true);
    // No frame is stepped after Show, so the texts must be set within the call.
    EXPECT_EQ(popup->TextName->GetText(), "◈" + Text("Item", "ItemName_200001") + " ◈");
    EXPECT_EQ(popup->TextHold->GetText(),
              LocalizationManager::GetTranslation(LocalizationTable::UI, "ItemHave", {"12"}));
    EXPECT_EQ(popup->TextEffect->GetText(), "Effect of 200001");
    popup->Show(200001, false);
    EXPECT_EQ(popup->TextHold->GetText(), "");
    StepSeconds(0.2);
    popup->EscapeDo();
    StepSeconds(0.2);
    EXPECT_TRUE(popup->IsHide());
}

TEST_F(RewardPopupsTest, AFramesLongPressOpensTheItemInformationWithTheHeldCount) {
    rules->counts[200002] = 5;
    WidgetServices::InfoPopups()->ShowItemInfoState(200002);
    PopupUI_ItemInfoState* popup = nullptr;
    // The popup is opened by the service here and not fetched through Popup<T>(), so the station
    // is searched at each step until it has one.
    ASSERT_TRUE(StepUntil([&] {
        popup = Station().FindPopup<PopupUI_ItemInfoState>();
        return popup != nullptr && popup->IsShowOrWait();
    }));
    EXPECT_EQ(popup->ItemID, 200002);
    EXPECT_EQ(popup->TextHold->GetText(),
              LocalizationManager::GetTranslation(LocalizationTable::UI, "ItemHave", {"5"}));
}

}  // namespace
}  // namespace popups_test
