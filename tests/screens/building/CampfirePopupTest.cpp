// The campfire board: exchange, refresh, skip and purchase change the copies and queue one event each;
// closing sends the batch and the save follows the copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/localization/LocalizationManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "island/base/campfire/CampfireQuestCreatorBase.h"
#include "player/items/ItemManager.h"
#include "player/items/ItemManager_Fake.h"
#include "screens/building/PopupUI_BuildingCampfire.h"
#include "screens/building/PopupUI_BuildingCampfireSkip.h"
#include "tests/screens/building/BuildingScreensFixture.h"

namespace building_test {
namespace {

// Drives the campfire popup through its click handlers and checks three places against each other:
// the popup's copy of the building record, the preview item counts in ItemManager_Fake, and the
// save. An exchange or a refresh changes the copy and the preview and queues an event, while the
// save keeps its old order until ClickX closes the popup and the queue is emptied. The typing test
// works on frames instead, watching the letters' scales as the popup is stepped. Wall-clock time
// stands still here unless a test calls Advance, so waits can be compared exactly.
class CampfirePopupTest : public BuildingScreensFixture {
protected:
    // Takes the record as an argument so that it can read the popup's copy as well as the save. A
    // slot whose OrderID has no row in the order table adds nothing, and two slots with the same
    // character count once.
    static std::set<int> Characters(const BuildingValueStateData& record) {
        std::set<int> characters;
        for (const CampfireQuestData& slot : record.BuildingCampfireStateData.CampfireQuestDatas)
            if (const OrderData* order = TableManager::OrderTable.GetData(slot.OrderID))
                characters.insert(order->Chid);
        return characters;
    }
};

TEST_F(CampfirePopupTest, AnExchangePaysOnThePreviewAndDrawsAnotherCharactersOrder) {
    auto* popup = Open<PopupUI_BuildingCampfire>(Campfire);
    // -1 means that no slot is selected; the index is used below to reach into the slots, so the
    // test stops here rather than go on with it.
    ASSERT_NE(popup->SelectIndex, -1);
    const int index = popup->SelectIndex;
    const int old = popup->SlotData(index)->OrderID;
    // Taken before the exchange, because the new order must avoid the characters that were on the
    // board then, including the one whose order is handed in.
    const std::set<int> before = Characters(popup->TempBuildingValueStateData);
    // The materials go to the preview alone. The exchange succeeds although the real inventory was
    // given nothing, which shows that it pays from the preview.
    for (const ItemValueStateData& need : CampfireQuestCreatorBase::GetRequireItems(old))
        ItemManager_Fake::AddItem(need);
    popup->ClickExchange();
    Settle();
    const int fresh = popup->SlotData(index)->OrderID;
    EXPECT_NE(fresh, old);
    if (const OrderData* order = TableManager::OrderTable.GetData(fresh))
        EXPECT_EQ(before.count(order->Chid), 0u);
    // The real money has not moved yet, so the preview is ahead of it by exactly the first
    // reward's count.
    EXPECT_EQ(ItemManager_Fake::GetFakeItemCount(100000),
              ItemManager::MoneyCount() + CampfireQuestCreatorBase::GetRewardItems(old)[0].Cnt);
    // The save still holds the old order at this point: the exchange is so far just one queued
    // event.
    EXPECT_EQ(CampfireQuestCreatorBase::CampfireEvents().size(), 1u);
    EXPECT_EQ(
        Record(Campfire).BuildingCampfireStateData.CampfireQuestDatas[static_cast<size_t>(index)].OrderID,
        old);
}

// Every slot with an order names the order's character beside its head, as the language's character
// table writes the name, in English and after a switch to Japanese.
TEST_F(CampfirePopupTest, EveryOrderNamesItsCharacter) {
    for (const auto& [language, folder] :
         {std::pair{LocalizationManager::EnglishIndex, "en"}, std::pair{3, "ja"}}) {
        // The language is switched before the popup opens, so the rows are filled in the new
        // language.
        LocalizationManager::ChangeLanguage(language);
        std::ifstream file(std::string(BRIM_CONTENT_DIR) + "/Localization/" + folder + "/Character.json");
        // With exceptions turned off, a missing or malformed file gives a discarded value, which
        // the is_object check then reports with the folder's name.
        const nlohmann::json names = nlohmann::json::parse(file, nullptr, false);
        ASSERT_TRUE(names.is_object()) << folder;
        auto* popup = Open<PopupUI_BuildingCampfire>(Campfire);
        // Counts the rows compared, since a board without orders would skip them all and pass
        // without checking anything.
        int named = 0;
        for (const auto& row : popup->ElementCampfireQuests) {
            const CampfireQuestData* slot = popup->SlotData(row->Index);
            const OrderData* order =
                slot != nullptr ? TableManager::OrderTable.GetData(slot->OrderID) : nullptr;
            if (order == nullptr)
                continue;
            const CharacterInfoData* who = TableManager::CharacterInfoTable.GetData(order->Chid);
            ASSERT_NE(who, nullptr);
            EXPECT_EQ(row->TextName->GetText(), names.value(who->Localname, std::string("(no name)")))
                << folder << ": order " << slot->OrderID;
            ++named;
        }
        EXPECT_GT(named, 0) << "the board holds orders";
        popup->ClickX();
        Settle();
    }
}

TEST_F(CampfirePopupTest, ARefreshWaitsTwentyMinutesAndAGemSkipEndsTheWait) {
    // Fifteen gems against a skip that costs ten: five must remain, first in the preview and,
    // after closing, in the real inventory.
    ItemManager::AddItem(Map, ItemManager::FreeGem, 15);
    auto* popup = Open<PopupUI_BuildingCampfire>(Campfire);
    const int index = popup->SelectIndex;
    popup->ClickRefresh();
    Settle();
    // Settle steps frames but does not move the test's clock, so the end is exactly 09:20 for a
    // refresh pressed at 09:00.
    EXPECT_EQ(popup->SlotData(index)->RefreshEndTIme, Now().AddMinutes(20));
    // The selection has to leave the waiting slot, which is why the index was kept before the
    // press.
    EXPECT_NE(popup->SelectIndex, index);
    ElementCampfireQuest& row = *popup->ElementCampfireQuests[static_cast<size_t>(index)];
    EXPECT_TRUE(row.ObjectInactiveGroup->ActiveSelf());
    row.ClickSkip();
    Settle();
    auto* skip = Station().FindPopup<PopupUI_BuildingCampfireSkip>();
    ASSERT_NE(skip, nullptr);
    skip->ClickGemSkip();
    Settle();
    EXPECT_EQ(ItemManager_Fake::TotalGemCount(), 5);
    EXPECT_TRUE(row.IsAvailable());
    EXPECT_TRUE(row.ObjectActiveGroup->ActiveSelf());
    // The refresh and the skip are an event apiece.
    EXPECT_EQ(CampfireQuestCreatorBase::CampfireEvents().size(), 2u);
    // Closing replays the batch: the save's slot is the copy's.
    const CampfireQuestData copy = *popup->SlotData(index);
    // The slot was copied by value above, so the comparison does not depend on what the popup
    // holds after it closes.
    popup->ClickX();
    Settle();
    EXPECT_TRUE(CampfireQuestCreatorBase::CampfireEvents().empty());
    EXPECT_EQ(
        Record(Campfire).BuildingCampfireStateData.CampfireQuestDatas[static_cast<size_t>(index)].OrderID,
        copy.OrderID);
    EXPECT_EQ(ItemManager::TotalGemCount(), 5);
}

// The line's letters come one after another at the language's pace, timed as they appear: each grows
// over the language's interval and the next starts half an interval after it, so the time from the
// first letter's first frame to the last one's is half an interval for each letter between.
TEST_F(CampfirePopupTest, TheLineIsTypedAtTheLanguagesPaceAfterTheCharacterFadesIn) {
    struct Case {
        int language;
        double interval;
    };
    for (const Case c :
         {Case{0, 0.04}, Case{1, 0.04}, Case{3, 0.028}, Case{LocalizationManager::EnglishIndex, 0.013}}) {
        LocalizationManager::ChangeLanguage(c.language);
        auto* popup = Popup<PopupUI_BuildingCampfire>();
        popup->Show(Building(Campfire), [this] { ++closes; });
        ASSERT_TRUE(StepUntil([&] { return popup->DialogueTyping(); })) << c.language;
        engine::ui::Text& line = *popup->TextDialogue;
        // -1 marks a letter not seen yet; the predicate below replaces it with the time at which
        // the letter's scale first rises above zero, and keeps that first time.
        std::vector<double> shown(static_cast<size_t>(line.CharacterCount()), -1.0);
        ASSERT_GT(shown.size(), 10u) << c.language;
        ASSERT_TRUE(StepUntil([&] {
            for (size_t k = 0; k < shown.size(); ++k) {
                if (shown[k] < 0.0 && line.GetCharacterTransform(static_cast<int>(k)).scale > 0.0f)
                    shown[k] = engine::Time::TimeSinceStart();
            }
            return std::none_of(shown.begin(), shown.end(), [](double at) { return at < 0.0; });
        })) << c.language;
        // There is one gap fewer than letters. With 21 letters at 0.04 s, the 20 gaps of 0.02 s
        // take 0.4 s, and the two frames of tolerance shared among them allow about 0.0017 s a
        // gap.
        const double letters = static_cast<double>(shown.size() - 1);
        // Each time is that of the frame a letter first shows in: a frame off at either end.
        EXPECT_NEAR((shown.back() - shown.front()) / letters, c.interval / 2.0, 2.0 / 60.0 / letters)
            << c.language;
        popup->ClickX();
        // The popup must be fully hidden before the next language shows it again.
        ASSERT_TRUE(StepUntil([&] { return popup->IsHide(); })) << c.language;
    }
    // The loop's closings were counted too; from zero, the later check can tell whether ClickX got
    // through during the wait.
    closes = 0;
    auto* popup = Popup<PopupUI_BuildingCampfire>();
    // Shown directly and not through Open, whose Settle would step 0.6 s and miss the transparent
    // first frame.
    popup->Show(Building(Campfire), [this] { ++closes; });
    ASSERT_NE(popup->SelectIndex, -1);
    engine::GameObject& character = popup->ImageCharacter->GetGameObject();
    engine::ui::CanvasGroup& look = *character.GetComponent<engine::ui::CanvasGroup>();
    engine::ui::Text& line = *popup->TextDialogue;
    // The character comes in transparent; its bubble and line follow.
    EXPECT_TRUE(character.ActiveSelf());
    EXPECT_FLOAT_EQ(look.Alpha(), 0.0f);
    EXPECT_FALSE(popup->DialogueBubble->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return popup->DialogueBubble->ActiveSelf(); }));
    EXPECT_FLOAT_EQ(look.Alpha(), 1.0f) << "faded in within 0.3 s, before the bubble";
    ASSERT_TRUE(popup->DialogueTyping());
    const int last = line.CharacterCount() - 1;
    // With more than a few letters, the last one cannot have begun to grow when typing has just
    // started.
    ASSERT_GT(last, 2);
    EXPECT_FLOAT_EQ(line.GetCharacterTransform(last).scale, 0.0f) << "typed from the first character on";
    ASSERT_TRUE(StepUntil([&] { return !popup->DialogueTyping(); }));
    for (int k = 0; k <= last; ++k)
        EXPECT_FLOAT_EQ(line.GetCharacterTransform(k).scale, 1.0f) << k;

    // An exchange waits for the character to leave, no button acting, then types the next order's line.
    const int index = popup->SelectIndex;
    for (const ItemValueStateData& need :
         CampfireQuestCreatorBase::GetRequireItems(popup->SlotData(index)->OrderID))
        ItemManager_Fake::AddItem(need);
    popup->ClickExchange();
    EXPECT_TRUE(popup->IsWait());
    // A close pressed during the wait must be ignored; closes staying at zero proves that the
    // callback did not run.
    popup->ClickX();
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(popup->DialogueTyping());
    ASSERT_TRUE(StepUntil([&] { return popup->IsShow(); }));
    EXPECT_LT(look.Alpha(), 0.5f) << "gone, and coming in again";
    ASSERT_TRUE(StepUntil([&] { return popup->DialogueTyping(); }));
    // The loop ended on English, so both sides are in that language. The key comes from the new
    // order in the same slot, so a line left over from the old order would fail here.
    EXPECT_EQ(line.GetText(),
              LocalizationManager::GetTranslation(
                  "OrderDialogue",
                  PopupUI_BuildingCampfire::DialogueKey(
                      TableManager::OrderTable.GetData(popup->SlotData(index)->OrderID)->Localdialogue)));
}

// Short numbers are padded with zeros and longer ones keep all their digits: 7 gives 007, while
// 1234 stays 1234. The result must match the keys of the OrderDialogue texts, which the test above
// looks up with it.
TEST_F(CampfirePopupTest, TheDialogueKeyHasAtLeastThreeDigits) {
    EXPECT_EQ(PopupUI_BuildingCampfire::DialogueKey(7), "Ord0_007");
    EXPECT_EQ(PopupUI_BuildingCampfire::DialogueKey(12), "Ord0_012");
    EXPECT_EQ(PopupUI_BuildingCampfire::DialogueKey(1234), "Ord0_1234");
}

}  // namespace
}  // namespace building_test
