/*
 * Opens the character popup on prepared save data, clicks through it as a player would, and checks
 * labels, pages, saved values and the calls recorded by the fixture's test doubles. Each test
 * first arranges what the island owns, then calls Open(), which returns once the list is ready.
 * Level-ups and equipment changes finish over later frames, so those tests step frames or wait
 * with Until before reading a result. The save data, the selected map and BaseSetting are reached
 * through global accessors, so a change made there is seen by the popup without being handed to
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/settings/BaseSetting.h"
#include "player/character/CharacterManager.h"
#include "player/equipment/EquipageManager.h"
#include "player/items/ItemManager.h"
#include "screens/character/CharacterLook.h"
#include "screens/character/PopupUI_Character.h"
#include "screens/character/PopupUI_SelectItemNew.h"
#include "tests/screens/character/CharacterScreensFixture.h"

namespace character_test {
namespace {

class CharacterSheetTest : public CharacterScreensFixture {
protected:
    // Waits for the list as well as for the popup, since the tests read CharIDList and
    // ElementCharacters straight afterwards. ASSERT needs a function returning void, so a timeout
    // here marks the test failed but still returns the sheet and lets the test go on.
    PopupUI_Character* Open() {
        auto* sheet = Popup<PopupUI_Character>();
        sheet->Show([this] { ++closes; });
        EXPECT_TRUE(Until([sheet] { return sheet->IsShow() && sheet->ListReady(); }));
        return sheet;
    }
    int closes = 0;
};

// The information panel stands clear of the character list beside it.
TEST_F(CharacterSheetTest, TheInformationPanelEndsBeforeTheList) {
    PopupUI_Character* sheet = Open();
    auto right = [](const engine::RectTransform& rect) {
        // The start value lies below any real coordinate, so the first corner always replaces it;
        // the mirror function below starts at the other extreme for the same reason. World corners
        // put both rectangles in one coordinate system, whatever their parents are.
        float edge = -1e9f;
        for (const engine::Vector3& corner : rect.WorldCorners())
            edge = std::max(edge, corner.x);
        return edge;
    };
    auto left = [](const engine::RectTransform& rect) {
        float edge = 1e9f;
        for (const engine::Vector3& corner : rect.WorldCorners())
            edge = std::min(edge, corner.x);
        return edge;
    };
    engine::GameObject* panel = sheet->BaseInfoGroup->FindChild("ImageBack");
    ASSERT_NE(panel, nullptr);
    const engine::RectTransform& list = *sheet->ListView->GetGameObject().GetRectTransform();
    // Touching edges pass; only an overlap fails.
    EXPECT_LE(right(*panel->GetRectTransform()), left(list));
}

TEST_F(CharacterSheetTest, TheSheetListsTheIslandsCharactersAndSelectsTheFirst) {
    Own(3);
    // Character 5 is owned as well but must stay out of the list, which is expected to be 0, 1 and
    // 3 for this island.
    Own(5);
    // Level 50 makes character 1 the one at the top level, so after ClickNext both the level text
    // and the experience bar must switch to their "Max" forms.
    Save().Get_CharacterValueStateData(1).Level = 50;
    PopupUI_Character* sheet = Open();
    EXPECT_EQ(sheet->CharIDList, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(sheet->SelectCharID, 0);
    EXPECT_EQ(sheet->Page(), ePopupUICharacterPage::Choose);
    for (const auto& entry : sheet->ElementCharacters) {
        EXPECT_FALSE(entry->TextName->GetText().empty()) << "every entry names its character";
        EXPECT_EQ(entry->TextName->GetText(), CharacterLook::Name(entry->CharID));
    }
    // The first entry is selected, so there is nothing to go back to and the button is hidden.
    EXPECT_FALSE(sheet->ButtonPrev->GetGameObject().ActiveSelf());
    sheet->ClickNext();
    EXPECT_EQ(sheet->SelectCharID, 1);
    EXPECT_EQ(sheet->TextLv->GetText(), "Lv.Max");
    EXPECT_EQ(sheet->ElementExpBar2->TextExp->GetText(), "Max");
    EXPECT_TRUE(sheet->ElementCharacters[1]->IsSelectThis);
    // ClickNext has already selected this entry. The tap therefore does not change the selection
    // but opens the values page.
    sheet->ElementCharacters[1]->Tap();
    EXPECT_EQ(sheet->Page(), ePopupUICharacterPage::CharacterValue)
        << "a tap on the selected entry shows its values";
}

TEST_F(CharacterSheetTest, WithoutSkillsInTheBuildOnlyTheLevelUpTabIsReachable) {
    // The setting is a singleton shared by all tests in the process, so it is put back at the end.
    // The checks in between are EXPECT, which lets a failing run still reach the restore; an
    // ASSERT would return early and leave skills off for later tests.
    const bool kept = BaseSetting::Instance().enableSkills;
    BaseSetting::Instance().enableSkills = false;
    PopupUI_Character* sheet = Open();
    sheet->SwitchPage(ePopupUICharacterPage::CharacterValue);
    EXPECT_FALSE(sheet->ToggleSkill->GetGameObject().ActiveSelf()) << "no skill tab";
    EXPECT_FALSE(sheet->PageCharacterSkill->GetGameObject().ActiveSelf());
    EXPECT_TRUE(sheet->PageCharacterUpgrade->GetGameObject().ActiveSelf());
    // Both ways in are tried, the toggle and the direct call, and neither may swap the level-up
    // page for the skill page.
    sheet->ToggleSkill->Press();
    sheet->ShowSkillTab(true);
    EXPECT_FALSE(sheet->PageCharacterSkill->GetGameObject().ActiveSelf());
    EXPECT_TRUE(sheet->PageCharacterUpgrade->GetGameObject().ActiveSelf());
    BaseSetting::Instance().enableSkills = kept;
}

TEST_F(CharacterSheetTest, AnIslandWithoutCharactersListsNothingAndSelectsNothing) {
    MapManager::SetNowMapID(1);
    PopupUI_Character* sheet = Open();
    EXPECT_TRUE(sheet->CharIDList.empty());
    EXPECT_EQ(sheet->SelectCharID, -1);
    // Refreshing and stepping both ways on an empty list must leave -1, the value for no
    // selection, instead of moving to an index that does not exist.
    sheet->RefreshCharacter();
    sheet->ClickNext();
    sheet->ClickPrev();
    EXPECT_EQ(sheet->SelectCharID, -1);
}

TEST_F(CharacterSheetTest, GemsPreviewTheLevelAndOneLevelUpIsSentWhileItIsAwaited) {
    Hold(0, ItemManager::ExpGemM, 3);
    PopupUI_Character* sheet = Open();
    PageCharacterUpgrade& page = *sheet->PageCharacterUpgrade;
    page.UpgradeItemGroup2->SetUseCount(2);
    EXPECT_EQ(page.ExpReward(), 200);
    // The expected values come from the same calculation on the untouched save, so the test holds
    // when the experience table changes. Two gems give 200, that is 100 each. The result is kept
    // because the save is raised further down and a later call would start from the new level.
    const CharacterAddExpResult preview = CharacterManager::PreAddExp(0, 200);
    EXPECT_EQ(page.Preview().New_Level, preview.New_Level);
    ASSERT_GT(preview.New_Level, preview.Old_Level) << "200 experience raises a new character";
    EXPECT_EQ(page.TextLevelNew->GetText(),
              "<color=#FF2E1E>" + std::to_string(preview.New_Level) + "</color>");
    EXPECT_EQ(sheet->ElementAttribute_Strength->TextAttributeAdd->GetText(),
              ElementAttribute::GainText(preview.New_Strength - preview.Old_Strength));

    // The test double keeps the answer back until Release(), which holds the page in its
    // requesting state across both clicks.
    characters->hold = true;
    page.ClickDoUpgrade();
    page.ClickDoUpgrade();
    StepFrame();
    ASSERT_EQ(characters->calls.size(), 1u) << "no second level-up while one is awaited";
    EXPECT_EQ(characters->calls[0].medium, 2);
    characters->Release();
    ASSERT_TRUE(Until([&page] { return !page.Requesting(); }));
    EXPECT_EQ(Save().Get_CharacterValueStateData(0).Level, preview.New_Level);
    EXPECT_EQ(page.UpgradeItemGroup2->UseCount(), 0);
    // Three gems were held and two are spent, so the largest count that can be chosen drops to 1
    // and the chosen count returns to 0.
    EXPECT_EQ(page.UpgradeItemGroup2->MaxCount, 1);
    EXPECT_EQ(sheet->TextLv->GetText(), "Lv." + std::to_string(preview.New_Level));
}

TEST_F(CharacterSheetTest, ALockedPieceCannotBeChangedAndTheLockCountsDown) {
    const std::string piece =
        EquipageManager::AddEquipage(0, EquipageManager::CreateNewEquipage_SpecifyQuality(400001, 1));
    // The last argument is the end of the lock. An hour ahead keeps the piece locked for the whole
    // test and gives the countdown text something to show.
    Save().Get_CharacterValueStateData(0).SetCharacterEquValueData(
        0, piece, engine::DateTime::UtcNow().AddSeconds(3600));
    PopupUI_Character* sheet = Open();
    StepFrame();
    EXPECT_FALSE(sheet->TextEquiapgeTime->GetText().empty());
    sheet->ClickSelectEquipage();
    // The selection popup would need some frames to appear, so its absence is checked only after a
    // few have passed.
    StepFrames(5);
    EXPECT_FALSE(Station().IsPopupShow<PopupUI_SelectItemNew>());
}

TEST_F(CharacterSheetTest, AnotherPieceIsSentForTheSelectedCharacterAndATimedOutChangeIsRepeated) {
    const std::string piece =
        EquipageManager::AddEquipage(0, EquipageManager::CreateNewEquipage_SpecifyQuality(400001, 1));
    PopupUI_Character* sheet = Open();
    // Moving to character 1 keeps the test from passing by accident with the default selection, 0.
    sheet->ClickNext();
    ASSERT_EQ(sheet->SelectCharID, 1);
    // The error popup is answered with a repeat, and only one failing answer is queued. The first
    // call therefore ends in 408 and the second goes through.
    popups->repeat = true;
    characters->answers = {ServerAPIResult::Fail(408, "Server Timeout")};
    sheet->ClickSelectEquipage();
    auto* select = Popup<PopupUI_SelectItemNew>();
    ASSERT_TRUE(Until([select] { return select->IsShow() && select->ListReady(); }));
    select->DoSelectEquipage(piece);
    select->ClickDoSelect();
    ASSERT_TRUE(Until([this] { return characters->calls.size() == 2; }));
    EXPECT_EQ(popups->errors, (std::vector<int>{408}));
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(characters->calls[i].what, "SetupEquipage");
        EXPECT_EQ(characters->calls[i].equipageID, piece);
        // Both calls must carry the same piece; only the second, i == 1, is flagged as a repeat.
        EXPECT_EQ(characters->calls[i].isRepeatApi, i == 1);
    }
    // The second call being recorded does not mean its result has been stored, so the save is
    // waited for separately.
    ASSERT_TRUE(
        Until([] { return Save().Get_CharacterValueStateData(1).GetCharacterEquValueData(0).EquID != ""; }));
    EXPECT_EQ(Save().Get_CharacterValueStateData(1).GetCharacterEquValueData(0).EquID, piece);
    EXPECT_EQ(sheet->SelectCharID, 1) << "the sheet stays on the character it changed";
}

}  // namespace
}  // namespace character_test
