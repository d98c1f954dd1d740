/*
 * Checks the popup that picks a piece of equipment or a prop, and above all what leaves it.
 * Equipment is previewed inside the popup and its opener hears of a choice only on closing, while
 * a tapped prop is handed over at once and has to be taken back on cancel. The tests collect the
 * values handed to the callback in order and compare the written save before and after.
 */
#include <gtest/gtest.h>

#include "data/save/store/SaveDocument.h"
#include "player/equipment/EquipageManager.h"
#include "screens/character/PopupUI_SelectItemNew.h"
#include "tests/screens/character/CharacterScreensFixture.h"

namespace character_test {
namespace {

class SelectItemNewTest : public CharacterScreensFixture {
protected:
    // Creates a new piece of kind 400001 on each call and returns its id, so two calls with the
    // same quality still give two separate pieces.
    std::string Piece(int quality = 2) {
        return EquipageManager::AddEquipage(
            0, EquipageManager::CreateNewEquipage_SpecifyQuality(400001, quality));
    }
    PopupUI_SelectItemNew* Ready() {
        auto* select = Popup<PopupUI_SelectItemNew>();
        EXPECT_TRUE(Until([select] { return select->IsShow() && select->ListReady(); }));
        return select;
    }
    // Writes the whole save as text, so comparing two snapshots notices a change in any stored
    // field, not just in the equipment.
    static std::string Snapshot() { return SaveDocument::Write(Save().GetSaveData()); }
};

TEST_F(SelectItemNewTest, APiecePreviewedIsNeverStoredWhateverClosesThePopup) {
    const std::string worn = Piece();
    const std::string other = Piece(3);
    Save().Get_CharacterValueStateData(0).SetCharacterEquValueData(0, worn, SaveTime::Min());
    // Taken after the worn piece is set, so the only changes left to detect are those made by the
    // popup.
    const std::string before = Snapshot();
    // Both ways of closing run against the same save; a leak in the first pass would also show in
    // the second.
    for (const char* close : {"cancel", "no callbacks"}) {
        std::vector<std::string> handed;
        auto* select = Popup<PopupUI_SelectItemNew>();
        select->Show_Equipage([&handed](const std::string& id) { handed.push_back(id); }, worn, 0, 0,
                              eWorkType::None, eCharacterAttributeType::None);
        ASSERT_TRUE(Until([select] { return select->IsShow() && select->ListReady(); }));
        select->DoSelectEquipage(other);
        EXPECT_EQ(select->NowSelectEquiapgeID, other);
        EXPECT_EQ(Snapshot(), before) << close << ": the preview is computed on a copy";
        // The expected figures are computed separately for the previewed piece, so the shown
        // strength must belong to it and not to the worn one.
        const EffectMathData with = PopupUI_SelectItemNew::PreviewWith(0, 0, other, 0, eWorkType::None,
                                                                       eCharacterAttributeType::None);
        EXPECT_EQ(select->ElementAttribute_Strength->TextAttribute->GetText(),
                  std::to_string(with.Attribute_Strength));
        if (std::string(close) == "cancel") {
            select->ClickCancel();
            // A single entry shows that the preview itself handed over nothing and that the cancel
            // returned the worn piece.
            EXPECT_EQ(handed, std::vector<std::string>{worn});
        } else {
            select->Hide_NoCallBack();
            EXPECT_TRUE(handed.empty());
        }
        ASSERT_TRUE(Until([select] { return select->IsHide(); }));
        EXPECT_EQ(Snapshot(), before) << close;
    }
    EXPECT_TRUE(characters->calls.empty()) << "no preview reaches the character manager";
}

TEST_F(SelectItemNewTest, APieceAnotherCharacterWearsIsNotOfferedAndTheOwnOneIs) {
    const std::string mine = Piece();
    const std::string theirs = Piece();
    const std::string free = Piece();
    Save().Get_CharacterValueStateData(0).SetCharacterEquValueData(0, mine, SaveTime::Min());
    Save().Get_CharacterValueStateData(1).SetCharacterEquValueData(0, theirs, SaveTime::Min());
    // Character 0 asks for slot 0: its own piece stays in the list, the one worn by character 1
    // drops out, and the unworn one follows.
    EXPECT_EQ(PopupUI_SelectItemNew::EquipageCandidates(0, 0), (std::vector<std::string>{mine, free}));
}

TEST_F(SelectItemNewTest, CancellingThePropsChoiceGivesTheOpenerItsPropBack) {
    Hold(0, 300001, 2);
    Hold(0, 300002, 1);
    // An entry with a count of zero is stored but must not be offered as a candidate.
    Hold(0, 300003, 0);
    EXPECT_EQ(PopupUI_SelectItemNew::PropsCandidates(0), (std::vector<int>{300001, 300002}));
    std::vector<int> handed;
    auto* select = Popup<PopupUI_SelectItemNew>();
    select->Show_Props([&handed](int id) { handed.push_back(id); }, 300001, 0, eWorkType::AreaExplore, 0,
                       eCharacterAttributeType::Agile);
    ASSERT_TRUE(Until([select] { return select->IsShow() && select->ListReady(); }));
    select->DoSelectProps(300002);
    EXPECT_EQ(handed, std::vector<int>{300002}) << "a tap reaches the opener at once";
    select->ClickCancel();
    // The order matters: the opener ends on the last value it was given, which is 300001 again.
    EXPECT_EQ(handed, (std::vector<int>{300002, 300001})) << "the cancel restores the original prop";
}

TEST_F(SelectItemNewTest, TheDefaultButtonStoresThePropAndThenSwitchesItOffPerIsland) {
    Hold(0, 300001, 1);
    auto* select = Popup<PopupUI_SelectItemNew>();
    select->Show_Props([](int) {}, 300001, 0, eWorkType::AreaExplore, 0, eCharacterAttributeType::Agile);
    ASSERT_TRUE(Until([select] { return select->IsShow(); }));
    // A different default is placed under the other island's key first, so the last check can tell
    // whether it was touched.
    PreferenceSystem::Store().SetInt("DefPropsID1", 300002);
    select->CheckDefPropsID();
    EXPECT_EQ(PreferenceSystem::Store().GetInt("DefPropsID0", 0), 300001);
    select->CheckDefPropsID();
    // The fallback of -1 tells a stored 0 from a missing key: switching off writes 0 and doesn't
    // remove the entry.
    EXPECT_EQ(PreferenceSystem::Store().GetInt("DefPropsID0", -1), 0);
    EXPECT_EQ(PreferenceSystem::Store().GetInt("DefPropsID1", 0), 300002);
}

}  // namespace
}  // namespace character_test
