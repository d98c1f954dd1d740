/*
 * Checks the popup that lists what affects a character's work, then three smaller pieces on their
 * own: the plain experience bar, a progress row and a hunting point row. For the popup, Open
 * writes level, prop and equipment into the save and passes only the character id; the popup's
 * rows are then counted by title. The small pieces are built directly or taken from the pool.
 * Skills depend on a setting shared through BaseSetting, which the fixture puts back after each
 * test.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/pool/PoolSystem.h"
#include "core/settings/BaseSetting.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/GameObject.h"
#include "player/equipment/EquipageManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "screens/character/ElementExpBar.h"
#include "screens/character/ElementMissionAreaInfo.h"
#include "screens/character/GroupWorkProgress.h"
#include "screens/character/PopupUI_CharacterWorkingInfo.h"
#include "screens/profile/SearchPointCard.h"
#include "tests/screens/character/CharacterScreensFixture.h"

namespace character_test {
namespace {

class WorkingInfoTest : public CharacterScreensFixture {
protected:
    void SetUp() override {
        CharacterScreensFixture::SetUp();
        skills_ = BaseSetting::Instance().enableSkills;
    }
    void TearDown() override {
        // Restored before the base fixture is taken down, also when a test stopped at an ASSERT.
        BaseSetting::Instance().enableSkills = skills_;
        CharacterScreensFixture::TearDown();
    }
    // Character 2 (three skills) working on island 0 at `level`, carrying `prop`, wearing a piece of
    // `quality` (none below 0).
    PopupUI_CharacterWorkingInfo* Open(int level, int prop, int quality) {
        Own(2);
        Save().Get_CharacterValueStateData(2).Level = level;
        WorkValueStateData& work = Save().Get_WorkValueStateData(2);
        work.WorkType = eWorkType::AreaExplore;
        work.MapID = 0;
        work.UseItem = prop;
        std::string& worn = Save().Get_CharacterValueStateData(2).GetCharacterEquValueData(0).EquID;
        // A quality of 0 or more creates a new piece, stores it and wears it under the id
        // AddEquipage returns; a negative one takes off what an earlier case had put on.
        worn = quality < 0 ? std::string()
                           : EquipageManager::AddEquipage(
                                 0, EquipageManager::CreateNewEquipage_SpecifyQuality(400001, quality));
        auto* popup = Popup<PopupUI_CharacterWorkingInfo>();
        MissionProgressLocalData data;
        data.CharID = 2;
        popup->Show(data);
        // Effect rows may arrive after the popup itself, so both are awaited before a test counts
        // them.
        EXPECT_TRUE(Until([popup] { return popup->IsShow() && popup->EffectsReady(); }));
        return popup;
    }
    int Rows(PopupUI_CharacterWorkingInfo* popup, const std::string& title) {
        int count = 0;
        for (auto& row : popup->ElementEffectInfos)
            if (row->TextEffectTitle->GetText() == title)
                ++count;
        return count;
    }
    // Waits until the popup is hidden, so the next Open in a loop starts from a closed one.
    void Close(PopupUI_CharacterWorkingInfo* popup) {
        popup->ClickX();
        ASSERT_TRUE(Until([popup] { return popup->IsHide(); }));
    }
    bool skills_ = false;
};

TEST_F(WorkingInfoTest, TheSkillsALevelHasOpenedEachHaveALine) {
    BaseSetting::Instance().enableSkills = true;
    struct Case {
        int level;
        int skills;
    };
    // Levels on both sides of each step: the second skill opens at 15 and the third at 30, while
    // 14 and 29 still show the count before.
    for (const Case& c : {Case{14, 1}, Case{15, 2}, Case{29, 2}, Case{30, 3}}) {
        PopupUI_CharacterWorkingInfo* popup = Open(c.level, -1, -1);
        EXPECT_EQ(Rows(popup, "Skill"), c.skills) << c.level;
        EXPECT_EQ(popup->TextLv->GetText(), "Lv." + std::to_string(c.level));
        Close(popup);
    }
    BaseSetting::Instance().enableSkills = false;
    PopupUI_CharacterWorkingInfo* popup = Open(30, -1, -1);
    EXPECT_EQ(Rows(popup, "Skill"), 0);
    EXPECT_TRUE(popup->NoEffectInfo->ActiveSelf()) << "nothing changes this work";
}

TEST_F(WorkingInfoTest, EquipmentCountsFromEpicOnAndAPropOfNoneIsNoProp) {
    // Without skills the list can hold equipment and prop rows only, so its size can be checked as
    // their sum, such as 1 + 1 = 2 for quality 2 with prop 300001.
    BaseSetting::Instance().enableSkills = false;
    struct Case {
        int quality;
        int prop;
        int equipmentRows;
        int propRows;
    };
    // Qualities 0 and 1 add no row, 2 and 3 do. Props -1 and 0 both stand for no prop.
    for (const Case& c :
         {Case{0, -1, 0, 0}, Case{1, 0, 0, 0}, Case{2, 300001, 1, 1}, Case{3, 300001, 1, 1}}) {
        PopupUI_CharacterWorkingInfo* popup = Open(5, c.prop, c.quality);
        EXPECT_EQ(Rows(popup, "Equipment"), c.equipmentRows) << c.quality;
        EXPECT_EQ(static_cast<int>(popup->ElementEffectInfos.size()), c.equipmentRows + c.propRows)
            << c.quality;
        EXPECT_EQ(popup->NoEffectInfo->ActiveSelf(), popup->ElementEffectInfos.empty());
        EXPECT_TRUE(popup->ElementItemFrame6_Equipage->GetGameObject().ActiveSelf())
            << "the frame shows the piece whatever its quality";
        Close(popup);
    }
}

TEST_F(WorkingInfoTest, AtTheTopLevelTheLevelIsANumberAndTheBarIsFull) {
    PopupUI_CharacterWorkingInfo* popup = Open(50, -1, -1);
    EXPECT_EQ(popup->TextLv->GetText(), "Lv.50");
    EXPECT_EQ(popup->ElementExpBar2->TextExp->GetText(), "Max");
}

TEST_F(WorkingInfoTest, ThePlainExperienceBarFillsByItsMaximumAndDrawsNothingWithoutOne) {
    engine::GameObject& host = engine::GameObject::CreateUI("Host");
    ElementExpBar& bar = ElementExpBar::Build(host, "Bar", {0.0f, 0.0f}, {300.0f, 20.0f});
    // Both fills are shares of the maximum of 200: 50 gives 0.25 and 150 gives 0.75. The added
    // part is its own share, not stacked on the current one.
    bar.SetMaxExpValue(200.0f);
    bar.SetNowExpValue(50.0f);
    bar.SetAddExpValue(150.0f);
    EXPECT_FLOAT_EQ(bar.ImageBarNow->FillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(bar.ImageBarAdd->FillAmount(), 0.75f);
    // 260 / 200 would be 1.3; the fill stops at 1.
    bar.SetNowExpValue(260.0f);
    EXPECT_FLOAT_EQ(bar.ImageBarNow->FillAmount(), 1.0f);
    // A maximum of 0 has to give an empty bar instead of a division by zero.
    bar.SetMaxExpValue(0.0f);
    bar.SetNowExpValue(50.0f);
    EXPECT_FLOAT_EQ(bar.ImageBarNow->FillAmount(), 0.0f);
}

TEST_F(WorkingInfoTest, AProgressRowKeepsTheTimeTakenOffHiddenAndFadesOutButStaysActive) {
    engine::GameObject& host = engine::GameObject::CreateUI("Host");
    GroupWorkProgress& row = GroupWorkProgress::Build(host, "Row", {0.0f, 0.0f});
    int closed = 0;
    row.onCloseEvent = [&closed] { ++closed; };
    MissionProgressLocalData data;
    data.CharID = 0;
    data.WorkNeedTime = 90;
    // With nothing taken off, the label is hidden but its text is still written, minus sign
    // included.
    data.SubSec = 0;
    row.SetData(data);
    StepFrames(5);
    EXPECT_FALSE(row.TextTimerAdd->GetGameObject().ActiveSelf());
    EXPECT_EQ(row.TextTimerAdd->GetText().front(), '-');
    row.HideAction();
    // onCloseEvent marks the end of the fade. The row's object stays active then, only its opacity
    // is 0.
    ASSERT_TRUE(Until([&closed] { return closed == 1; }, 60));
    EXPECT_TRUE(row.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(row.Root->Alpha(), 0.0f);
    // Show leaves the opacity alone, so a row that has faded out remains invisible until something
    // else sets Root's alpha.
    row.Show();
    EXPECT_FLOAT_EQ(row.Root->Alpha(), 0.0f) << "showing again does not restore the opacity";
}

TEST_F(WorkingInfoTest, AHuntingPointRowShowsItsRewardsOnceUnlockedAndHidesThemBefore) {
    TemplateCloneOption option;
    auto made = PoolSystem::Get<ElementMissionAreaInfo>(eBundle::ElementUI,
                                                        ElementMissionAreaInfo::TemplateName, option);
    ASSERT_TRUE(Until([&] { return made.IsCompleted(); }));
    ElementMissionAreaInfo& row = *made.Result();
    // Point 100001: two rewards (the third column is empty) and a strength requirement.
    PlayerInfoManager::AddSearchPointUnlock(100001);
    // The unlock is registered before SetData, whose result depends on it.
    row.SetData(100001);
    ASSERT_TRUE(Until([&] { return row.Ready(); }));
    EXPECT_EQ(row.ElementItemFrame5s.size(), 2u);
    // The offset is 140 while the rewards are shown; further down it is 0, when the reward group
    // is hidden.
    EXPECT_FLOAT_EQ(row.TextConidtion->GetRectTransform().AnchoredPosition().x, 140.0f);
    EXPECT_NE(row.TextConidtion->GetText().find("#63380F"), std::string::npos) << "brown once unlocked";
    // A point not unlocked: "? ? ?", no frames even though the pooled row had some, red requirements.
    row.SetData(100003);
    ASSERT_TRUE(Until([&] { return row.Ready(); }));
    EXPECT_EQ(row.TextName->GetText(), "? ? ?");
    EXPECT_TRUE(row.ElementItemFrame5s.empty());
    EXPECT_FALSE(row.RewardGroup->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(row.TextConidtion->GetRectTransform().AnchoredPosition().x, 0.0f);
    EXPECT_NE(row.TextConidtion->GetText().find("#DF2A1F"), std::string::npos);
    // -1 as the first argument gives an empty text, even with a value beside it.
    EXPECT_EQ(SearchPointCard::AttributeText(-1, 5, "{0}"), "");
    // A point that asks for nothing has no "Required" heading.
    const SearchPointData* free = TableManager::SearchPointTable.GetData(100000);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(SearchPointCard::RequirementText(*free, "{0}"), "");
    const SearchPointData* strong = TableManager::SearchPointTable.GetData(100001);
    ASSERT_NE(strong, nullptr);
    EXPECT_NE(SearchPointCard::RequirementText(*strong, "{0}").find("Required"), std::string::npos);
}

}  // namespace
}  // namespace character_test
