// The gallery's cells (one per material, prop, piece of equipment and hunting point, in table order,
// built without a frame each), their discovered and unknown looks, and the story review's rows, unlock
// test and replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/BaseSetting.h"
#include "data/tables/manager/TableManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/items/ItemManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "screens/profile/PagePlayerGallery.h"
#include "screens/profile/PagePlayerStory.h"
#include "screens/profile/SearchPointCard.h"
#include "story/scheduler/DialogueManagerBase.h"
#include "tests/player/TestRows.h"
#include "tests/screens/profile/ProfileFixture.h"
#include "widgets/frames/ElementItemFrame5.h"
#include "widgets/popups/PopupUI_ItemInfoState.h"

namespace screens_test {
namespace {

// Adds a way to build the profile screen without showing it, and a count of table items to measure
// the gallery against.
class GalleryAndStoryTest : public ProfileFixture {
protected:
    // The profile screen made (its pages built) in one frame's work, not yet shown.
    MainUI_PlayerData* Made() {
        // The task has to be complete as soon as it is returned. If building a cell waited for a
        // frame, this check would fail before Await could hide it.
        auto made = Station().CallMainUI<MainUI_PlayerData>();
        EXPECT_TRUE(made.IsCompleted()) << "the pooled lists are built without waiting a frame per cell";
        return Await(made);
    }
    // Counts from the table itself, so the expected numbers follow the data when items are added.
    static size_t ItemsOfType(int type) {
        size_t count = 0;
        for (int id : TableManager::ItemTable.ListID())
            count += TableManager::ItemTable.GetData(id)->Typeid == type ? 1 : 0;
        return count;
    }
};

TEST_F(GalleryAndStoryTest, EveryItemOfTheThreeKindsAndEveryHuntingPointGetsACellInTableOrder) {
    PagePlayerGallery& gallery = *Made()->PagePlayerGallery;
    // Types 1, 2 and 3 are the ones the gallery lists; type 0 is left out of the sum and must have
    // no cell.
    const size_t items = ItemsOfType(1) + ItemsOfType(2) + ItemsOfType(3);
    ASSERT_EQ(gallery.ElementGallery_Items.size(), items);
    EXPECT_EQ(gallery.ElementGallery_HuntingPoints.size(), TableManager::SearchPointTable.ListID().size());
    // Materials first, then props, then equipment, each in load order; type-0 items never.
    int lastType = 1;
    for (const auto& cell : gallery.ElementGallery_Items) {
        const int type = TableManager::ItemTable.GetData(cell->ItemID)->Typeid;
        // It is enough that the type never falls from one cell to the next: 1, 1, 2, 3 passes,
        // while 1, 2, 1 would fail.
        EXPECT_GE(type, lastType);
        EXPECT_NE(type, 0);
        lastType = type;
    }
    EXPECT_EQ(gallery.PageGalleryContent_Material.RectTransformContent->GetGameObject().ChildCount(),
              static_cast<int>(ItemsOfType(1)));
    // Hidden points keep a cell that is switched off.
    for (const auto& cell : gallery.ElementGallery_HuntingPoints)
        EXPECT_EQ(cell->GetGameObject().ActiveSelf(),
                  !TableManager::SearchPointTable.IsHide(cell->SearchPointID))
            << cell->SearchPointID;
}

TEST_F(GalleryAndStoryTest, AnItemShowsItsNameOnceReceivedAndOnlyThenOpensItsInformation) {
    PlayerInfoData& info = SaveDataSystem::Instance().Get_PlayerInfoData();
    // Whether an item is known depends on an entry under its id written as a string. One item is
    // given an entry and the other loses its own before the screen opens.
    info.ItemInfoStateDatas.Remove("200002");
    info.ItemInfoStateDatas["200001"] = ItemInfoStateData{};
    MainUI_PlayerData* screen = OpenProfile(MainUI_PlayerData::Page_Gallery);
    PagePlayerGallery& gallery = *screen->PagePlayerGallery;
    ElementGallery_Item* known = nullptr;
    ElementGallery_Item* unknown = nullptr;
    for (const auto& cell : gallery.ElementGallery_Items) {
        if (cell->ItemID == 200001)
            known = cell.Get();
        if (cell->ItemID == 200002)
            unknown = cell.Get();
    }
    ASSERT_NE(known, nullptr);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(known->TextName->GetText(),
              LocalizationManager::GetTranslation(LocalizationTable::Item,
                                                  TableManager::ItemTable.GetData(200001)->Localname));
    EXPECT_TRUE(known->ButtonThis->Interactable());
    EXPECT_FALSE(known->ObjectUnknowBlock->ActiveSelf());
    EXPECT_EQ(unknown->TextName->GetText(), "? ? ?");
    EXPECT_FALSE(unknown->ButtonThis->Interactable());
    EXPECT_TRUE(unknown->ObjectUnknown->ActiveSelf());
    // Called past the button, which is off, so the cell itself has to refuse to open the popup for
    // an unknown item.
    unknown->OnClickThis();
    StepSeconds(0.3);
    EXPECT_FALSE(PopupOpen<PopupUI_ItemInfoState>());
    known->OnClickThis();
    StepSeconds(0.3);
    EXPECT_TRUE(PopupOpen<PopupUI_ItemInfoState>());

    // Received later: the next showing of the page tells.
    info.ItemInfoStateDatas["200002"] = ItemInfoStateData{};
    // The cells found above are used again after this call, so ShowSet has to refresh the existing
    // cells rather than build new ones.
    gallery.ShowSet();
    EXPECT_NE(unknown->TextName->GetText(), "? ? ?");
    EXPECT_EQ(gallery.ShownCount(1), static_cast<int>(ItemsOfType(1)));
    // At least two, since the save may already know other items of this type.
    EXPECT_GE(gallery.DiscoveredCount(1), 2);
    info.ItemInfoStateDatas.Remove("200002");
    // Counted with the entry taken out, so that putting it back must add exactly one. There is no
    // ShowSet in between, so the count follows the save data and not the drawn cells.
    const int before = gallery.DiscoveredCount(1);
    info.ItemInfoStateDatas["200002"] = ItemInfoStateData{};
    EXPECT_EQ(gallery.DiscoveredCount(1), before + 1);
}

// Shell, leather, wheat, fiber and fish collected on the island: their cells are named, not "? ? ?".
TEST_F(GalleryAndStoryTest, MaterialsCollectedOnTheIslandAreNamedInTheGallery) {
    const std::vector<int> collected = {200006, 200013, 200007, 200003, 200014};
    PlayerInfoData& info = SaveDataSystem::Instance().Get_PlayerInfoData();
    for (int id : collected)
        info.ItemInfoStateDatas.Remove(std::to_string(id));
    // Goes through the same call that hands out items, with the entries removed first, so the
    // names can only appear if receiving an item records it as known.
    for (int id : collected)
        ItemManager::AddItem(0, id, 2);
    MainUI_PlayerData* screen = OpenProfile(MainUI_PlayerData::Page_Gallery);
    for (const auto& cell : screen->PagePlayerGallery->ElementGallery_Items) {
        // The gallery holds every listed item; only the five collected ones are checked.
        if (std::find(collected.begin(), collected.end(), cell->ItemID) == collected.end())
            continue;
        SCOPED_TRACE(cell->ItemID);
        EXPECT_EQ(cell->TextName->GetText(),
                  LocalizationManager::GetTranslation(
                      LocalizationTable::Item, TableManager::ItemTable.GetData(cell->ItemID)->Localname));
        EXPECT_FALSE(cell->ObjectUnknown->ActiveSelf());
    }
}

TEST_F(GalleryAndStoryTest, AHuntingPointShowsItsRewardsOnceFoundAndItsFinishCount) {
    PlayerInfoData& info = SaveDataSystem::Instance().Get_PlayerInfoData();
    // The screen is built but not shown, so nothing but the Refresh calls below is relied on to
    // fill the card.
    MainUI_PlayerData* screen = Made();
    PagePlayerGallery& gallery = *screen->PagePlayerGallery;
    ElementGallery_HuntingPoint* point = nullptr;
    for (const auto& cell : gallery.ElementGallery_HuntingPoints) {
        if (cell->SearchPointID == 100003)
            point = cell.Get();
    }
    ASSERT_NE(point, nullptr);
    const SearchPointData& row = *TableManager::SearchPointTable.GetData(100003);
    size_t rewards = 0;
    // A reward slot holding -1 is empty, so a row with two items and one -1 expects two reward
    // cells.
    for (int item : {row.Item_Id1, row.Item_Id2, row.Item_Id3})
        rewards += item != -1 ? 1 : 0;

    info.SearchPointFinishTimes.Remove("100003");
    // Refresh finishes over several frames, as the requirement text is switched on again five
    // frames later; six frames are stepped before the card is read.
    auto unknown = point->Refresh();
    StepFrames(6);
    EXPECT_EQ(point->TextName->GetText(), "? ? ?");
    EXPECT_TRUE(point->ObjectUnknowBlock->ActiveSelf());
    // An unfound point must not give away its rewards, so there are no reward cells and their
    // group is off.
    EXPECT_TRUE(point->ElementItemFrame5s.empty());
    EXPECT_FALSE(point->RectTransformRewardGroup->GetGameObject().ActiveSelf());
    EXPECT_EQ(point->TextFinishCount->GetText(), "Found 0×");
    EXPECT_NE(point->TextConidtion->GetText().find("<color=#DF2A1F> Agility 80</color>"), std::string::npos);
    // rfind with a start position of 0 can match only at the very beginning, so this tests that
    // the text starts with these words.
    EXPECT_EQ(point->TextConidtion->GetText().rfind(" Required\n", 0), 0u);
    // "? ? ?" and the requirements read on the card: a contrast of 3:1 at least.
    const auto luminance = [](engine::Color c) {
        // Turns one sRGB channel into linear light: a straight line for very dark values, a power
        // curve above them.
        const auto channel = [](float v) {
            return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        // Weights the linear channels by how bright they look to the eye, green the most and blue
        // the least.
        return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
    };
    engine::GameObject* card = point->GetGameObject().FindChild("ImageBack");
    ASSERT_NE(card, nullptr);
    const float back = luminance(card->GetComponent<engine::ui::Image>()->GetColor());
    for (const engine::ui::Text* text : {point->TextName.Get(), point->TextConidtion.Get()}) {
        const float front = luminance(text->GetColor());
        // The lighter value goes on top, so the ratio holds for dark text on a light card as well
        // as the reverse. Equal colours give 1, and white on black gives 1.05 / 0.05 = 21.
        EXPECT_GE((std::max(back, front) + 0.05f) / (std::min(back, front) + 0.05f), 3.0f) << text->GetText();
    }

    // Finding the point and counting its finishes are stored apart, so both are set: the first
    // opens the card, the second gives the 3 in its text.
    PlayerInfoManager::AddSearchPointUnlock(100003);
    info.SearchPointFinishTimes["100003"] = 3;
    // Refreshed twice because only the second pass can show reward cells piling up: a row with two
    // rewards would then have four.
    for (int refresh = 0; refresh < 2; ++refresh) {
        auto known = point->Refresh();
        StepFrames(6);
        EXPECT_EQ(point->ElementItemFrame5s.size(), rewards) << "no reward cell left from a refresh before";
        EXPECT_EQ(point->RectTransformRewardGroup->GetGameObject().ChildCount(), static_cast<int>(rewards));
    }
    EXPECT_FALSE(point->ObjectUnknowBlock->ActiveSelf());
    EXPECT_EQ(point->TextFinishCount->GetText(), "Found 3×");
    // Once the point is found, its requirements are drawn in this colour instead of the red seen
    // before.
    EXPECT_NE(point->TextConidtion->GetText().find("<color=#63380F>"), std::string::npos);
    EXPECT_TRUE(point->TextConidtion->GetGameObject().ActiveSelf()) << "on again five frames later";
}

TEST_F(GalleryAndStoryTest, TheAttributeTextsFollowTheirCodes) {
    struct Case {
        int code;
        const char* key;
    };
    // Codes 0 to 4 each have a text key. Anything outside, tried here with -1 and 7, gives an
    // empty string and not a null pointer.
    for (const Case c : {Case{0, "StaminaValue"}, Case{1, "StrengthValue"}, Case{2, "AgileValue"},
                         Case{3, "CollectValue"}, Case{4, "SpiritualityValue"}, Case{-1, ""}, Case{7, ""}})
        EXPECT_STREQ(SearchPointCard::AttributeKey(c.code), c.key);
    EXPECT_STREQ(SearchPointCard::TypeIconName(1), "TypeGround");
    EXPECT_STREQ(SearchPointCard::TypeIconName(8), "TypeTreasure");
    // Two different answers for a type without an icon name: 9 gives an empty string, 12 a null
    // pointer. A caller has to check for null before reading the name.
    EXPECT_STREQ(SearchPointCard::TypeIconName(9), "");
    EXPECT_EQ(SearchPointCard::TypeIconName(12), nullptr);
}

TEST_F(GalleryAndStoryTest, StoryRowsStandUnderTheirIslandAndUnlockByTheirRules) {
    PagePlayerStory& story = *Made()->PagePlayerStory;
    size_t listed = 0;
    // Only dialogues of islands below the unlocked count get a row, so the expected number is
    // filtered in the same way.
    for (const std::string& id : TableManager::DialogueTable.ListID())
        listed += ElementStoryReview::IslandOf(id) < BaseSetting::Instance().UnlockClanCount() ? 1 : 0;
    EXPECT_EQ(story.ElementStoryReviews.size(), listed);
    EXPECT_EQ(story.RectTransformsContents.size(),
              static_cast<size_t>(BaseSetting::Instance().UnlockClanCount()));

    struct Case {
        const char* id;
        int island;
    };
    // The island is the number right after the leading letter, for both kinds of id: M1_0_1
    // belongs to island 1 and T0_1_0 to island 0.
    for (const Case c : {Case{"M0_2_0", 0}, Case{"T0_1_0", 0}, Case{"M1_0_1", 1}})
        EXPECT_EQ(ElementStoryReview::IslandOf(c.id), c.island) << c.id;

    // M0_2_0 opens at step 1 of island 0, M0_0_2 at step 2; a building's T0_1_0 only through the read
    // list.
    MapValueStateData& island = SaveDataSystem::Instance().Get_MapValueStateData(0);
    // At step 1 only the dialogue written for step 1 is open. Raising the progress to 2 opens the
    // next one, while the building's dialogue stays locked until it is added to the read list.
    island.MainStoryProgress = 1;
    EXPECT_TRUE(ElementStoryReview::IsUnlocked("M0_2_0"));
    EXPECT_FALSE(ElementStoryReview::IsUnlocked("M0_0_2"));
    EXPECT_FALSE(ElementStoryReview::IsUnlocked("T0_1_0"));
    island.MainStoryProgress = 2;
    EXPECT_TRUE(ElementStoryReview::IsUnlocked("M0_0_2"));
    PlayerInfoManager::AddDialogueUnlock("T0_1_0");
    EXPECT_TRUE(ElementStoryReview::IsUnlocked("T0_1_0"));
    EXPECT_FALSE(ElementStoryReview::IsUnlocked("M1_0_3")) << "not in the table";
}

TEST_F(GalleryAndStoryTest, AStepTheSchedulerCannotReadUnlocksNoReview) {
    // Steps written as the scheduler would not take them.
    for (const char* step : {" 1", "+1", "1 ", "1.0", ""}) {
        SCOPED_TRACE(std::string("'") + step + "'");
        const std::string id = "M0_0_9";
        // A start node is all this dialogue has; its first parameter is the dialogue's id and its
        // second the step under test.
        DialogueData start;
        start.Type = DialogueTable::Type_StartNode;
        start.Parameter1 = id;
        start.Parameter2 = step;
        player_test::PutRow(TableManager::DialogueTable, id, std::vector<DialogueData>{start});
        // Progress 5 is past any step these texts could be taken for, so a row that stays locked
        // does so because its step could not be read.
        SaveDataSystem::Instance().Get_MapValueStateData(0).MainStoryProgress = 5;
        EXPECT_EQ(DialogueManagerBase::StoryStep(id), std::nullopt);
        EXPECT_FALSE(ElementStoryReview::IsUnlocked(id));
    }
}

TEST_F(GalleryAndStoryTest, AnUnlockedRowReplaysAsAReviewAndALockedOneDoesNothing) {
    // Set before the screen opens, since the rows take their locked or open look from it: step 1
    // opens M0_0_2's neighbour M0_2_0 but not M0_0_2 itself.
    SaveDataSystem::Instance().Get_MapValueStateData(0).MainStoryProgress = 1;
    MainUI_PlayerData* screen = OpenProfile(MainUI_PlayerData::Page_Story);
    PagePlayerStory& story = *screen->PagePlayerStory;
    ElementStoryReview* open = nullptr;
    ElementStoryReview* locked = nullptr;
    for (const auto& row : story.ElementStoryReviews) {
        if (row->DialogueID == "M0_2_0")
            open = row.Get();
        if (row->DialogueID == "M0_0_2")
            locked = row.Get();
    }
    ASSERT_NE(open, nullptr);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->TextTitle->GetText(), "????");
    EXPECT_TRUE(locked->ObjectBlock->ActiveSelf());
    EXPECT_EQ(open->TextTitle->GetText(), "Landfall") << "the dialogue's title row";
    EXPECT_FALSE(open->ObjectBlock->ActiveSelf());
    // The locked row is clicked first, while the recorder is still empty, so a single recorded
    // call afterwards can only come from the open row.
    locked->ClickThis();
    EXPECT_TRUE(dialogues->calls.empty());
    open->ClickThis();
    ASSERT_EQ(dialogues->calls.size(), 1u);
    EXPECT_EQ(dialogues->calls[0].id, "M0_2_0");
    EXPECT_TRUE(dialogues->calls[0].isTest) << "a review records and pays nothing";
    EXPECT_TRUE(dialogues->calls[0].isReview);
}

TEST_F(GalleryAndStoryTest, AReviewRowIsTitledByTheFirstLineItsDialogueShows) {
    SaveDataSystem::Instance().Get_MapValueStateData(0).MainStoryProgress = 5;
    MainUI_PlayerData* screen = OpenProfile(MainUI_PlayerData::Page_Story);
    struct Case {
        const char* id;
        const char* title;
    };
    // A title row; a first line of dialogue behind an action; a first line right after the start.
    for (const Case c :
         {Case{"M0_0_1", "Beach Camp"},
          Case{"M0_0_3", "Mika, from the mainland library. The hills here hold carvings of notes!"},
          Case{"M0_0_2", "Juno! The campfire is crackling and I can hear the tune again!"}}) {
        // Starts at null for each case, so a dialogue without a row fails the assertion instead of
        // reusing the row found before.
        const ElementStoryReview* row = nullptr;
        for (const auto& shown : screen->PagePlayerStory->ElementStoryReviews)
            if (shown->DialogueID == c.id)
                row = shown.Get();
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(row->TextTitle->GetText(), c.title) << c.id;
    }
}

}  // namespace
}  // namespace screens_test
