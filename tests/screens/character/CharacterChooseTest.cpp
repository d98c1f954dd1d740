/*
 * Opens the character picker in its two settings, on the island and for a song, and reads what its
 * rows and its count line show. The play mode and the characters' work are set before Open,
 * because the picker is checked as it first appears. Choosing a row goes through
 * CharacterWorkManager, which holds the chosen character, and the fixture counts the picker's two
 * callbacks.
 */
#include <gtest/gtest.h>

#include "island/base/api/IslandGameAPI.h"
#include "player/work/CharacterWorkManager.h"
#include "screens/character/CharacterLook.h"
#include "screens/character/PopupUI_CharacterChoose.h"
#include "tests/screens/character/CharacterScreensFixture.h"
#include "ui/app/AppStateManager.h"

namespace character_test {
namespace {

class CharacterChooseTest : public CharacterScreensFixture {
protected:
    PopupUI_CharacterChoose* Open() {
        auto* picker = Popup<PopupUI_CharacterChoose>();
        // The first action belongs to closing and the second to a changed choice. Swapping them
        // would make the counters below tell the wrong story.
        picker->Show([this] { ++closes; }, [this] { ++updates; });
        EXPECT_TRUE(Until([picker] { return picker->IsShow() && picker->ListReady(); }));
        return picker;
    }
    int closes = 0;
    int updates = 0;
};

TEST_F(CharacterChooseTest, OnTheIslandEveryRowTellsItsWorkAndTheCountLineTheFreeOnes) {
    // Starts a real exploration with character 1 instead of only setting its work type, so the row
    // also has a running time to show.
    auto started = IslandGameAPI::AreaManager()->DoAreaExplore(0, 2, 1, -1, false);
    ASSERT_TRUE(Until([&] { return started.IsCompleted(); }));
    ASSERT_TRUE(started.Result().IsSuccess);
    AppStateManager::Instance().NowPlayMode = AppStateManager::PlayMode::Map;
    PopupUI_CharacterChoose* picker = Open();
    ASSERT_EQ(picker->ElementCharacterChooses.size(), 2u);
    EXPECT_EQ(picker->TextWorkState->GetText(), "Free characters: 1 / 2");
    // The count line is switched through the parent of its text, so the parent's state is the one
    // to look at.
    EXPECT_TRUE(picker->TextWorkState->GetGameObject().GetTransform().Parent()->GetGameObject().ActiveSelf());
    // Row 1 belongs to character 1, the busy one. The new save holds characters 0 and 1, hence two
    // rows and "1 / 2" free.
    ElementCharacterChoose& working = *picker->ElementCharacterChooses[1];
    EXPECT_EQ(working.WorkTypeNow(), eWorkType::AreaExplore);
    EXPECT_EQ(working.TextWorkState->GetText(), "Exploring");
    EXPECT_TRUE(working.Time4->GetGameObject().ActiveSelf());
    EXPECT_EQ(picker->ElementCharacterChooses[0]->TextWorkState->GetText(), "Free");
    for (const auto& row : picker->ElementCharacterChooses) {
        EXPECT_FALSE(row->TextName->GetText().empty()) << "every row names its character";
        EXPECT_EQ(row->TextName->GetText(), CharacterLook::Name(row->CharID()));
    }

    // A character at work can be chosen; the picker stays open.
    picker->OnCharacterChoose(working);
    EXPECT_EQ(CharacterWorkManager::CharacterID(), 1);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(picker->IsShow());
    // The mark is a single image that moves under the chosen row, so its parent tells which row is
    // marked.
    EXPECT_EQ(picker->ImageChoose->GetTransform().Parent(), &working.GetGameObject().GetTransform());
    picker->ClickX();
    ASSERT_TRUE(Until([picker] { return picker->IsHide(); }));
    EXPECT_EQ(closes, 1);
}

TEST_F(CharacterChooseTest, ForASongTheRowsShowNoWorkAndTheCountLineIsHidden) {
    AppStateManager::Instance().NowPlayMode = AppStateManager::PlayMode::Song;
    // Character 1 does have work here. The empty texts below therefore come from the song mode and
    // not from a lack of work.
    Work(1, eWorkType::AreaExplore);
    // Chosen before the picker opens, so the mark must be placed while the list is built, without
    // a tap.
    CharacterWorkManager::SetCharacterID(1);
    PopupUI_CharacterChoose* picker = Open();
    EXPECT_FALSE(
        picker->TextWorkState->GetGameObject().GetTransform().Parent()->GetGameObject().ActiveSelf());
    for (const auto& row : picker->ElementCharacterChooses) {
        EXPECT_EQ(row->TextWorkState->GetText(), "");
        EXPECT_FALSE(row->Time4->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(picker->ImageChoose->GetTransform().Parent(),
              &picker->ElementCharacterChooses[1]->GetGameObject().GetTransform())
        << "the character already chosen is marked";
}

}  // namespace
}  // namespace character_test
