/*
 * Checks the item and equipment popups: choosing a quantity by button, slider or typing, the price
 * shown, and what is sent when the player sells. The quantity, slider, text field and price must
 * follow one another, so the tests change one and read the others. Sales go to a storage double
 * that records them and keeps item sales unanswered, which lets a test look at the popup in the
 * middle of a request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/LocalizationManager.h"
#include "player/equipment/EquipageManager.h"
#include "player/items/ItemManager.h"
#include "screens/character/PopupUI_EquipageInfo.h"
#include "screens/character/PopupUI_ItemInfo.h"
#include "tests/screens/character/CharacterScreensFixture.h"
#include "ui/popups/PopupUI_Message.h"

namespace character_test {
namespace {

// The storage manager held until the test releases it, every sale recorded.
class HeldStorage : public IBuildingStorageManager {
public:
    std::vector<std::string> sales;
    // Getter calls are passed on to a real local manager, so the popups read ordinary data and
    // only the sales are replaced. The getter returns a reference into this object, which is why
    // it is kept as a member.
    std::shared_ptr<IBuildingStorageManager> local = PlayerGameAPI::MakeLocalBuildingStorageManager();
    IBuildingStorageManager_Getter& BuildingStorageManager_Getter() override {
        return local->BuildingStorageManager_Getter();
    }
    engine::Task<ServerAPIResult> SellItem(int, int itemID, int count, bool) override {
        // The sale is noted before the wait, so a test can see it while it is still unanswered.
        // The form is id, "x", count, as in "200001x1".
        sales.push_back(std::to_string(itemID) + "x" + std::to_string(count));
        // Every item sale waits on the same source and goes on only after the test sets its
        // result. Equipment sales below finish at once.
        co_await pending.Task();
        co_return ServerAPIResult::Success();
    }
    engine::Task<ServerAPIResult> SellEquipage(int, std::string id, bool) override {
        sales.push_back(id);
        co_return ServerAPIResult::Success();
    }
    engine::TaskCompletionSource<ServerAPIResult> pending;
};

class ItemInfoTest : public CharacterScreensFixture {
protected:
    void SetUp() override {
        CharacterScreensFixture::SetUp();
        // The factory is replaced before ChooseAPI is called. It hands out the shared member
        // rather than a new object, so the popup's sales arrive in the very instance whose `sales`
        // and `pending` the test uses.
        APIManager::Factories().BuildingStorageManager.local = [this] {
            return std::static_pointer_cast<IBuildingStorageManager>(storage);
        };
        APIManager::ChooseAPI(false);
    }
    void TearDown() override { CharacterScreensFixture::TearDown(); }
    std::shared_ptr<HeldStorage> storage = std::make_shared<HeldStorage>();
};

TEST_F(ItemInfoTest, TheQuantityRunsFromOneToTheHeldCountAndPricesEachPiece) {
    Hold(0, 200001, 10);
    auto* popup = Popup<PopupUI_ItemInfo>();
    popup->Show(200001);
    ASSERT_TRUE(Until([popup] { return popup->IsShow(); }));
    const int each = ItemManager::GetItemSellPrice(200001);
    EXPECT_EQ(popup->SellCount, 1);
    EXPECT_EQ(popup->TextItemCount->GetText(), "1/10");
    EXPECT_EQ(popup->PriceText(), std::to_string(each));
    EXPECT_FLOAT_EQ(popup->SliderSellCount->MinValue(), 1.0f);
    popup->ClickAdd();
    popup->ClickAdd();
    EXPECT_EQ(popup->TextItemCount->GetText(), "3/10");
    EXPECT_EQ(popup->PriceText(), std::to_string(each * 3));
    // The handler is called directly, so it can be given values the slider itself would not
    // produce. Fractions are cut off, 7.9 to 7, and 25 is held to the ten in stock.
    popup->OnSliderSellCountChange(7.9f);
    EXPECT_EQ(popup->SellCount, 7);
    popup->OnSliderSellCountChange(25.0f);
    EXPECT_EQ(popup->SellCount, 10);
    popup->ClickAdd();
    EXPECT_EQ(popup->SellCount, 10) << "never above the held count";
    EXPECT_TRUE(popup->TextName->GetText().starts_with("◈"));
}

TEST_F(ItemInfoTest, ATypedQuantityMovesTheSliderWithinTheHeldCountAndTheTypeTagShows) {
    Hold(0, 200001, 10);
    auto* popup = Popup<PopupUI_ItemInfo>();
    popup->Show(200001);
    ASSERT_TRUE(Until([popup] { return popup->IsShow(); }));
    ASSERT_TRUE(popup->InputFieldSellCount);
    EXPECT_EQ(popup->InputFieldSellCount->GetText(), "1");
    ASSERT_TRUE(popup->ElementItemType);
    EXPECT_EQ(popup->ElementItemType->TextType->GetText(),
              LocalizationManager::GetTranslation("UI", "ItemType_Material"));
    const int each = ItemManager::GetItemSellPrice(200001);
    // One typed text, followed by the expected quantity, the text left in the field and the
    // slider's value after it.
    struct Case {
        const char* typed;
        int count;
        const char* field;
        float slider;
    };
    // The rows run in order on one popup and each starts from the state the last one left, so they
    // cannot be reordered freely. "x1" gives 10 because "25" left the slider there, and the first
    // "0" needs the "3" before it so that the slider has somewhere to move from.
    const Case cases[] = {
        {"7", 7, "7", 7.0f},
        {"25", 10, "10", 10.0f},  // at most the held count
        {"x1", 10, "10", 10.0f},  // no number: the slider's value comes back
        {"", 10, "", 10.0f},      // an emptied field waits for the next digit
        {"3", 3, "3", 3.0f},
        {"0", 1, "1", 1.0f},               // the slider moves to its minimum and reports it
        {"0", 0, "0", 1.0f},               // at the minimum already: the quantity stays 0
        {"99999999999", 10, "10", 10.0f},  // beyond any count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        popup->InputFieldSellCount->SetText(c.typed);
        EXPECT_EQ(popup->SellCount, c.count);
        EXPECT_EQ(popup->InputFieldSellCount->GetText(), c.field);
        EXPECT_FLOAT_EQ(popup->SliderSellCount->Value(), c.slider);
        EXPECT_EQ(popup->TextItemCount->GetText(), std::to_string(c.count) + "/10");
        EXPECT_EQ(popup->PriceText(), std::to_string(each * c.count));
    }
    // The slider writes the field.
    popup->SliderSellCount->SetValue(4.0f);
    EXPECT_EQ(popup->InputFieldSellCount->GetText(), "4");
    // A typed 0 sells nothing.
    popup->InputFieldSellCount->SetText("1");
    // The "1" typed before puts the slider at its minimum. This 0 then moves nothing, so no report
    // from the slider lifts the quantity back to 1 and it stays 0, as in the second "0" row above.
    popup->InputFieldSellCount->SetText("0");
    ASSERT_EQ(popup->SellCount, 0);
    popup->ClickSell();
    // Gives a sale the chance to be recorded before the list is checked for being empty.
    StepFrame();
    EXPECT_TRUE(storage->sales.empty());
}

TEST_F(ItemInfoTest, AnItemHeldOnceRunsTheSliderFromZeroAndMinusAndPlusDoNothing) {
    Hold(0, 200001, 1);
    auto* popup = Popup<PopupUI_ItemInfo>();
    popup->Show(200001);
    ASSERT_TRUE(Until([popup] { return popup->IsShow(); }));
    // With one piece held, a minimum of 1 would equal the maximum and leave the slider no range,
    // so it starts at 0.
    EXPECT_FLOAT_EQ(popup->SliderSellCount->MinValue(), 0.0f);
    popup->ClickAdd();
    // The slider's minimum is 0 here, so a minus that only respected that bound would reach 0; the
    // quantity must stay 1.
    popup->ClickReduce();
    EXPECT_EQ(popup->SellCount, 1);
}

TEST_F(ItemInfoTest, ASecondSaleIsRefusedWhileTheFirstIsAwaited) {
    Hold(0, 200001, 5);
    auto* popup = Popup<PopupUI_ItemInfo>();
    popup->Show(200001);
    ASSERT_TRUE(Until([popup] { return popup->IsShow(); }));
    popup->ClickSell();
    // The first sale is still waiting on `pending`, so this click must send nothing.
    popup->ClickSell();
    StepFrame();
    EXPECT_EQ(storage->sales, std::vector<std::string>{"200001x1"});
    EXPECT_TRUE(popup->Selling());
    // Only now does the first sale succeed, and the popup closes on that success.
    storage->pending.SetResult(ServerAPIResult::Success());
    ASSERT_TRUE(Until([popup] { return popup->IsHide(); }));
}

TEST_F(ItemInfoTest, TheEquipmentPopupRefusesToSellAWornPieceAndShowsItsWearer) {
    const std::string piece =
        EquipageManager::AddEquipage(0, EquipageManager::CreateNewEquipage_SpecifyQuality(400001, 1));
    // Puts the piece in slot 0 of character 1. This is what makes the popup show a wearer and
    // refuse the sale.
    Save().Get_CharacterValueStateData(1).SetCharacterEquValueData(0, piece, SaveTime::Min());
    auto* popup = Popup<PopupUI_EquipageInfo>();
    popup->Show(piece);
    ASSERT_TRUE(Until([popup] { return popup->IsShow(); }));
    EXPECT_TRUE(popup->WearerGroup->ActiveSelf());
    EXPECT_EQ(popup->TextLv->GetText(), "");
    ASSERT_TRUE(popup->ElementItemType);
    EXPECT_EQ(popup->ElementItemType->TextType->GetText(),
              LocalizationManager::GetTranslation("UI", "ItemType_Equipage"));
    popup->ClickSell();
    ASSERT_TRUE(Until([this] { return Station().IsPopupShow<PopupUI_Message>(); }));
    EXPECT_TRUE(storage->sales.empty());

    // An empty id takes the piece off again. The popup has to be shown anew to pick up the change.
    Save().Get_CharacterValueStateData(1).SetCharacterEquValueData(0, "", SaveTime::Min());
    Station().FindPopup<PopupUI_Message>()->Hide();
    popup->Show(piece);
    ASSERT_TRUE(Until([popup] { return popup->IsShow(); }));
    EXPECT_FALSE(popup->WearerGroup->ActiveSelf());
    popup->ClickSell();
    ASSERT_TRUE(Until([popup] { return popup->IsHide(); }));
    EXPECT_EQ(storage->sales, std::vector<std::string>{piece});
}

}  // namespace
}  // namespace character_test
