/*
 * Fills four kinds of reward cell with item ids and counts and reads back what they show: label
 * text, alignment, icon and opacity. The cells are cloned from the registered templates, and their
 * icons come from the fixture's fake icon service, whose sprite names tell which lookup was made.
 * Filling and showing are separate steps for the fading row, which stays transparent until Show is
 * called. Frames are stepped between a fill and a look at an icon, because icons arrive through
 * tasks.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/localization/LocalizationGameManager.h"
#include "engine/ui/Text.h"
#include "tests/widgets/WidgetsFixture.h"
#include "widgets/cells/ElementMissionAward.h"
#include "widgets/cells/ElementMissionAward2.h"
#include "widgets/cells/ElementMissionAward3.h"
#include "widgets/frames/ElementItemFrame1_2.h"

namespace widgets_test {
namespace {

class RewardLabelTest : public WidgetsFixture {};

// A marker that is none of the expected names or counts, so a label still holding it was left
// alone by the fill.
constexpr const char* Before = "before";

// What each reward cell writes for ids 3 to 10 and an ordinary id: the name, the label it had, or
// the count in the cell's own format.
TEST_F(RewardLabelTest, IdsThreeToNineShowTheNameTenKeepsTheLabelOthersTheCount) {
    auto* award = Make<ElementMissionAward>("ElementMissionAward");
    auto* award2 = Make<ElementMissionAward2>("ElementMissionAward2");
    auto* award3 = Make<ElementMissionAward3>("ElementMissionAward3");
    auto* frame = Make<ElementItemFrame1_2>("ElementItemFrame1_2");
    // Make can return null, so the test stops here before the loop uses a missing cell.
    ASSERT_TRUE(award && award2 && award3 && frame);

    struct Case {
        int id;
        int count;
        bool name;  // else: 10 keeps the label, other ids show the count
    };
    const Case cases[] = {{3, 7, true},   {4, 12, true},        {5, 12, true}, {6, 12, true},
                          {7, 12, true},  {8, 12, true},        {9, 12, true}, {10, 1, false},
                          {1, 30, false}, {100000, 250, false}, {2, 5, false}, {200001, 3, false}};
    for (const Case& c : cases) {
        const std::string where = "id " + std::to_string(c.id);
        // The same four cells serve all the cases. Without this reset, id 10 would be compared
        // with what id 9 left behind.
        for (auto* label : {award->TextCount.Get(), award2->TextCount.Get(), award3->TextCount.Get(),
                            frame->TextCount.Get()})
            label->SetText(Before);
        award->SetData_Item(c.id, c.count);
        award2->SetData_Item(c.id, c.count);
        award3->SetData(c.id, c.count);
        frame->SetItem(c.id, c.count);
        StepFrames(2);  // the frame's label follows its icon
        const std::string count = std::to_string(c.count);
        if (c.name) {
            const std::string name = LocalizationGameManager::GetItemName(c.id);
            EXPECT_EQ(name, Text("Item", "ItemName_" + std::to_string(c.id))) << where;
            // Rules out a lookup that merely gives the id back as text.
            EXPECT_NE(name, std::to_string(c.id)) << where;
            EXPECT_EQ(Text(award->TextCount), name) << where;
            EXPECT_EQ(award->TextCount->Alignment(), engine::TextAnchor::MiddleCenter) << where;
            EXPECT_EQ(Text(award2->TextCount), name) << where;
            // The fading row names the reward under its frame and shows no count.
            EXPECT_EQ(Text(award3->TextName), name) << where;
            EXPECT_EQ(Text(award3->TextCount), "") << where;
            EXPECT_FALSE(award3->CountBack->ActiveSelf()) << where;
            EXPECT_EQ(Text(frame->TextCount), name) << where;
        } else if (c.id == 10) {
            EXPECT_EQ(Text(award->TextCount), Before) << where;
            EXPECT_EQ(Text(award2->TextCount), Before) << where;
            EXPECT_EQ(Text(award3->TextCount), Before) << where;
            EXPECT_EQ(Text(frame->TextCount), Before) << where;
        } else {
            EXPECT_EQ(Text(award->TextCount), count) << where;
            // This label was centred for ids 3 to 9 earlier in the loop, so a count has to move it
            // back to the right.
            EXPECT_EQ(award->TextCount->Alignment(), engine::TextAnchor::MiddleRight) << where;
            EXPECT_EQ(Text(award2->TextCount), "X" + count) << where;
            // The fading row: the count on its tab in the frame's corner, the item's name below.
            EXPECT_EQ(Text(award3->TextCount), "x" + count) << where;
            EXPECT_TRUE(award3->CountBack->ActiveSelf()) << where;
            EXPECT_EQ(Text(award3->TextName), LocalizationGameManager::GetItemName(c.id)) << where;
            EXPECT_EQ(Text(frame->TextCount), "x " + count) << where;
        }
        // The award row that fades in is invisible after every fill, story progress included.
        EXPECT_EQ(award3->CanvasGroupThis->Alpha(), 0.0f) << where;
    }
}

TEST_F(RewardLabelTest, HeadAndCharacterRewardsShowTheHeadTheirCountNames) {
    auto* award2 = Make<ElementMissionAward2>("ElementMissionAward2");
    // For ids 9 and 3 the count is not an amount but picks the picture: 9 with 12 asks for head
    // 12, and 3 with 4 asks for player 4.
    award2->SetData_Item(9, 12);
    StepFrames(2);
    EXPECT_EQ(SpriteName(award2->ElementItemFrame->ImageIcon.Get()), "head:12");
    award2->SetData_Item(3, 4);
    StepFrames(2);
    EXPECT_EQ(SpriteName(award2->ElementItemFrame->ImageIcon.Get()), "player:4");
    // An ordinary id in the same cell goes back to the item's own icon, and 250 is an amount
    // again.
    award2->SetData_Item(100000, 250);
    StepFrames(2);
    EXPECT_EQ(SpriteName(award2->ElementItemFrame->ImageIcon.Get()), "item:100000");
    EXPECT_EQ(Text(award2->TextCount), "X250");
}

TEST_F(RewardLabelTest, TheFadingRowsShowOverAQuarterSecond) {
    auto* award3 = Make<ElementMissionAward3>("ElementMissionAward3");
    award3->SetData(10, 1);
    EXPECT_EQ(award3->CanvasGroupThis->Alpha(), 0.0f);
    award3->Show();
    // About half of the quarter second. The wide bounds show that the fade is under way without
    // fixing its curve.
    StepSeconds(0.12);
    EXPECT_GT(award3->CanvasGroupThis->Alpha(), 0.1f);
    EXPECT_LT(award3->CanvasGroupThis->Alpha(), 0.9f);
    // 0.12 + 0.2 = 0.32 seconds in all, past the end of the fade.
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(award3->CanvasGroupThis->Alpha(), 1.0f);
}

TEST_F(RewardLabelTest, AnEmptyAwardHidesItsFrame) {
    auto* award = Make<ElementMissionAward>("ElementMissionAward");
    award->SetData_Item(200001, 3);
    award->SetData_Empty();
    // An emptied cell reports -1 as its item, and the fill that follows has to bring the hidden
    // frame back.
    EXPECT_EQ(award->ItemID(), -1);
    EXPECT_FALSE(award->ElementItemFrame1->GetGameObject().ActiveSelf());
    EXPECT_EQ(Text(award->TextCount), "");
    award->SetData_Item(200001, 3);
    EXPECT_TRUE(award->ElementItemFrame1->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace widgets_test
