/*
 * Decides how an option row shows its requirement and whether a click is accepted. A factory picks
 * the variant from RequireID; Setup then fills the row's labels, and Click checks the stock or
 * stamina before Choose passes the record on. A refused click plays the error sound and tells the
 * player why, leaving the row as it was. The factory for the award kinds is here as well.
 */
#include "story/events/IChooseEventRequireStrategy.h"

#include <utility>
#include <vector>

#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/GameObject.h"
#include "player/character/CharacterStaminaSystem.h"
#include "player/items/ItemManager.h"
#include "player/map/MapManager.h"
#include "story/events/ChooseEventOptions.h"
#include "story/events/ElementChooseEventRequire.h"
#include "story/operations/StoryPopups.h"
#include "widgets/MessageManager.h"
#include "widgets/popups/PopupUI_ItemNotEnough.h"

namespace {

// A missing label is tolerated. Hiding leaves the old text in place, so text is written just when
// the label is shown.
void ShowLabel(engine::ObjRef<engine::ui::Text>& label, bool shown, const std::string& text = std::string()) {
    if (!label)
        return;
    label->GetGameObject().SetActive(shown);
    if (shown)
        label->SetText(text);
}

// Takes the list by value because the task waits for the popup and may outlast the click that
// started it. If no popup comes back, nothing is shown.
engine::Task<void> ShowShortage(std::vector<ItemValueStateData> needs) {
    engine::Task<PopupUI_ItemNotEnough*> called = StoryPopups::Call<PopupUI_ItemNotEnough>();
    if (PopupUI_ItemNotEnough* popup = co_await std::move(called))
        popup->Show(std::move(needs), true, nullptr);
}

}  // namespace

std::unique_ptr<IChooseEventRequireStrategy> IChooseEventRequireStrategy::GetChooseEventRequireStrategy(
    ElementChooseEventRequire& row) {
    switch (row.ChooseEventRequireData.RequireID) {
        case OptionEventTable::NotItemID_None:
        // Island experience is not something a row can demand, so it is treated like no
        // requirement.
        case OptionEventTable::NotItemID_MapExp:
            return std::make_unique<ChooseEventRequireStrategy_None>(row);
        case OptionEventTable::NotItemID_CharacterStamina:
            return std::make_unique<ChooseEventRequireStrategy_CharacterStamina>(row);
        // Any other value is taken as an item id, so a new special kind needs its own case above.
        default:
            return std::make_unique<ChooseEventRequireStrategy_Item>(row);
    }
}

// The variants call this once their requirement is met. The callback gets the row's own record by
// reference, so a receiver that needs it later must copy it.
void IChooseEventRequireStrategy::Choose() {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    ElementChooseEventRequire& row = Row();
    if (row.ChooseCallBack)
        row.ChooseCallBack(row.ChooseEventRequireData);
}

void ChooseEventRequireStrategy_None::Setup(const std::string& optionText) {
    ElementChooseEventRequire& row = Row();
    // The negative id hides icon and count and also makes an item icon still loading from earlier
    // data go unused.
    row.SetNeed(-1, 0);
    ShowLabel(row.TextRequire, true, LocalizationManager::GetTranslation(LocalizationTable::UI, "None"));
    if (row.TextRequireDialogue)
        row.TextRequireDialogue->SetText(optionText);
}

void ChooseEventRequireStrategy_None::Click() {
    Choose();
}

void ChooseEventRequireStrategy_CharacterStamina::Setup(const std::string& optionText) {
    ElementChooseEventRequire& row = Row();
    if (row.ImageNeedIcon)
        row.ImageNeedIcon->GetGameObject().SetActive(false);
    ShowLabel(row.TextRequire, true,
              LocalizationManager::GetTranslation(LocalizationTable::UI, "Attribute_Stamina"));
    ShowLabel(row.TextNeedCount, true, std::to_string(row.ChooseEventRequireData.RequireCount));
    if (row.TextRequireDialogue)
        row.TextRequireDialogue->SetText(optionText);
}

void ChooseEventRequireStrategy_CharacterStamina::Click() {
    const ChooseEventRequireData& record = Row().ChooseEventRequireData;
    // Exactly enough is accepted: with a RequireCount of 5, a stamina of 5 passes and 4 is
    // refused. The stamina is read at the click, so a change since Setup counts.
    if (CharacterStaminaSystem::GetRealStamina(record.NowUseCharacter) >= record.RequireCount) {
        Choose();
        return;
    }
    SoundManager::Instance().PlaySound(eSound::SE_Error);
    MessageManager::Error_StaminaNotEnough().Forget();
}

void ChooseEventRequireStrategy_Item::Setup(const std::string& optionText) {
    ElementChooseEventRequire& row = Row();
    const ChooseEventRequireData& record = row.ChooseEventRequireData;
    row.SetNeed(record.RequireID, record.RequireCount);
    // The icon and count already state the need, so the word label is hidden.
    ShowLabel(row.TextRequire, false);
    std::string text = optionText;
    // The item's name goes into the placeholder only if the table knows the id; otherwise the
    // option text is shown unchanged.
    if (TableManager::ItemTable.GetData(record.RequireID) != nullptr)
        text = ChooseEventOptions::Replace(std::move(text), ChooseEventOptions::ItemPlaceholder,
                                           ChooseEventOptions::ItemName(record.RequireID));
    if (row.TextRequireDialogue)
        row.TextRequireDialogue->SetText(text);
}

void ChooseEventRequireStrategy_Item::Click() {
    const ChooseEventRequireData& record = Row().ChooseEventRequireData;
    // One list serves both the check and the shortage popup, so both speak of the same item and
    // count.
    std::vector<ItemValueStateData> needs{ItemValueStateData{record.RequireID, record.RequireCount}};
    // Asks about the map that is current at the click, not the NowMapID stored in the record.
    if (ItemManager::IsEnoughItem(MapManager::NowMapID(), needs)) {
        Choose();
        return;
    }
    SoundManager::Instance().PlaySound(eSound::SE_Error);
    // The list is moved away here, which is fine because the check above was its last use.
    ShowShortage(std::move(needs)).Forget();
}

// Returns null when there is no award, so callers must test the result, as ClickChooseRequire
// does. Unlike the requirement factory, it gives island experience a variant of its own.
std::unique_ptr<IChooseEventAwardStrategy> IChooseEventAwardStrategy::GetChooseEventAwardStrategy(
    ElementChooseEventRequire& row) {
    switch (row.ChooseEventRequireData.AwardID) {
        case OptionEventTable::NotItemID_None:
            return nullptr;
        case OptionEventTable::NotItemID_MapExp:
            return std::make_unique<ChooseEventAwardStrategy_MapExp>(row);
        case OptionEventTable::NotItemID_CharacterStamina:
            return std::make_unique<ChooseEventAwardStrategy_CharacterStamina>(row);
        default:
            return std::make_unique<ChooseEventAwardStrategy_Item>(row);
    }
}
