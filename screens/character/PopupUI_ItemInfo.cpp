/*
 * Shows an item and sells a chosen quantity of it from the current map. Slider, typed number and
 * the plus and minus buttons all end in the one SellCount. The buttons only move the slider, and
 * its change report then sets SellCount, the field and the texts. Writes back into the field use
 * SetTextWithoutNotify, so the two handlers do not call each other in circles. RunAPISell sends
 * SellCount and, on success, resets the choice and hides the popup.
 */
#include "screens/character/PopupUI_ItemInfo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/tasks/RunOwned.h"
#include "player/api/PlayerGameAPI.h"
#include "player/items/ItemManager.h"
#include "player/map/MapManager.h"
#include "player/services/FailThenLobby.h"

void PopupUI_ItemInfo::Show(int itemID) {
    PopupUIBase::Show();
    ItemID = itemID;
    const ItemData* row = TableManager::ItemTable.GetData(itemID);
    if (TextName)
        TextName->SetText(FramedName(
            row != nullptr ? LocalizationManager::GetTranslation(LocalizationTable::Item, row->Localname)
                           : ""));
    if (TextInfo)
        TextInfo->SetText(row != nullptr
                              ? LocalizationManager::GetTranslation(LocalizationTable::Item, row->Localdesc)
                              : "");
    if (ElementItemFrame1)
        ElementItemFrame1->SetItem(itemID);
    if (ElementItemType && row != nullptr)
        ElementItemType->SetData(row->Typeid);
    if (TextEffect)
        TextEffect->SetText(ItemManager::GetEffectText(itemID, 0));
    SetupSell();
}

// Needs ItemID set first, because the held count is looked up by it. With 5 held the slider runs
// from 1 to 5; with one held it runs from 0 to 1, which keeps its two ends apart.
void PopupUI_ItemInfo::SetupSell() {
    SellCount = 1;
    held_ = ItemManager::GetItemCount(MapManager::NowMapID(), ItemID);
    if (SliderSellCount) {
        SliderSellCount->SetMaxValue(static_cast<float>(held_));
        SliderSellCount->SetMinValue(held_ > 1 ? 1.0f : 0.0f);
        // Set silently: SellCount is already 1, and UpdateTexts below writes the texts once.
        SliderSellCount->SetValueWithoutNotify(1.0f);
    }
    if (InputFieldSellCount)
        InputFieldSellCount->SetTextWithoutNotify("1");
    UpdateTexts();
}

// With 3 chosen out of 12 at a price of 50, the texts read "3/12" and "150".
void PopupUI_ItemInfo::UpdateTexts() {
    if (TextItemCount)
        TextItemCount->SetText(std::to_string(SellCount) + "/" + std::to_string(held_));
    if (TextPrice)
        TextPrice->SetText(std::to_string(ItemManager::GetItemSellPrice(ItemID) * SellCount));
}

void PopupUI_ItemInfo::OnSliderSellCountChange(float value) {
    // Zero can be reached when one piece is held, as the minimum is then 0. Moving the slider back
    // to 1 raises a new report that does the update, hence the early return.
    if (value == 0.0f && SliderSellCount) {
        SliderSellCount->SetValue(1.0f);
        return;
    }
    SellCount = std::clamp(static_cast<int>(value), 0, held_);
    if (InputFieldSellCount)
        InputFieldSellCount->SetTextWithoutNotify(std::to_string(SellCount));
    UpdateTexts();
}

namespace {

// A typed whole number; one beyond the int range reads as the nearest end of it.
std::optional<long long> WholeNumber(const std::string& text) {
    // The whole text must be a number: "12" gives 12, while "12a", " 5" and "+5" give nothing, as
    // from_chars skips no spaces and takes no plus sign.
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc::result_out_of_range && at == end)
        return text.front() == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    if (error != std::errc{} || at != end)
        return std::nullopt;
    // A number such as 3000000000 fits long long and is returned as it is; the caller clamps it
    // before narrowing to int.
    return value;
}

}  // namespace

void PopupUI_ItemInfo::OnInputFieldSellCountChange(const std::string& text) {
    if (text.empty())
        return;
    const std::optional<long long> typed = WholeNumber(text);
    if (!typed) {
        if (InputFieldSellCount && SliderSellCount)
            InputFieldSellCount->SetTextWithoutNotify(
                std::to_string(static_cast<int>(std::lround(SliderSellCount->Value()))));
        return;
    }
    // Clamped as long long, before the cast. With 12 held, 99 becomes 12 and -3 becomes 0.
    SellCount = static_cast<int>(std::clamp<long long>(*typed, 0, held_));
    // The slider keeps its minimum; when it moves, its report sets the quantity again.
    if (SliderSellCount)
        SliderSellCount->SetValue(static_cast<float>(SellCount));
    // Rewrites the field only when it differs from the quantity: "99" with 12 held turns into
    // "12", and "007" into "7".
    if (InputFieldSellCount && InputFieldSellCount->GetText() != std::to_string(SellCount))
        InputFieldSellCount->SetTextWithoutNotify(std::to_string(SellCount));
    UpdateTexts();
}

// Moves the slider alone and leaves SellCount to OnSliderSellCountChange. It stops at 1, so the
// button cannot bring the quantity to 0.
void PopupUI_ItemInfo::ClickReduce() {
    if (!IsShow() || SellCount <= 1)
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    if (SliderSellCount)
        SliderSellCount->SetValue(static_cast<float>(SellCount - 1));
}

void PopupUI_ItemInfo::ClickAdd() {
    if (!IsShow() || SellCount >= held_)
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    if (SliderSellCount)
        SliderSellCount->SetValue(static_cast<float>(SellCount + 1));
}

// A typed 0 can leave the quantity at 0, so the sale tests for it besides the running request.
void PopupUI_ItemInfo::ClickSell() {
    if (!IsShow() || SellCount <= 0 || selling_)
        return;
    SoundManager::Instance().PlaySound(eSound::Sell);
    engine::RunOwned(Lifetime(), [this] { return RunAPISell(false); }).Forget();
}

engine::Task<void> PopupUI_ItemInfo::RunAPISell(bool isRepeatApi) {
    selling_ = true;
    const ServerAPIResult result = co_await PlayerGameAPI::BuildingStorageManager()->SellItem(
        MapManager::NowMapID(), ItemID, SellCount, isRepeatApi);
    if (result.IsSuccess) {
        selling_ = false;
        // Reads the held count again and puts the quantity back to 1 before the popup hides.
        SetupSell();
        Hide();
        co_return;
    }
    // Still one sale on its way until the player repeats it or gives up.
    FailThenLobby(
        result, [this] { engine::RunOwned(Lifetime(), [this] { return RunAPISell(true); }).Forget(); },
        [this] { selling_ = false; });
}

void PopupUI_ItemInfo::ClickX() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    Hide();
}

void PopupUI_ItemInfo::Awake() {
    auto bind = [this](const engine::ObjRef<engine::ui::Button>& button, std::function<void()> action) {
        if (button)
            clicks_.push_back(button->OnClick().Connect(std::move(action), Lifetime()));
    };
    bind(ButtonSell, [this] { ClickSell(); });
    bind(ButtonReduce, [this] { ClickReduce(); });
    bind(ButtonAdd, [this] { ClickAdd(); });
    bind(ButtonX, [this] { ClickX(); });
    // The plus and minus buttons depend on this connection too: without it they would move the
    // slider and leave SellCount unchanged.
    if (SliderSellCount)
        clicks_.push_back(SliderSellCount->OnValueChanged().Connect(
            [this](float value) { OnSliderSellCountChange(value); }, Lifetime()));
    if (InputFieldSellCount) {
        clicks_.push_back(InputFieldSellCount->OnValueChanged().Connect(
            [this](const std::string& text) { OnInputFieldSellCountChange(text); }, Lifetime()));
        // An edit that ends empty shows the quantity again.
        clicks_.push_back(InputFieldSellCount->OnEndEdit().Connect(
            [this](const std::string& text) {
                if (text.empty() && InputFieldSellCount)
                    InputFieldSellCount->SetTextWithoutNotify(std::to_string(SellCount));
            },
            Lifetime()));
    }
}
