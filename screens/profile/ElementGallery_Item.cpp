/*
 * Shows one item cell and opens the item's popup on a tap. SetData stores the id and requests the
 * icon; ShowHave asks IsDiscovered and sets the marks, picture, button and name to match. SetData
 * has to run first, since the other methods work from ItemID.
 */
#include "screens/profile/ElementGallery_Item.h"

#include <string>

#include "core/assets/AtlasStation.h"
#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/tasks/RunOwned.h"
#include "ui/station/UIStation.h"
#include "widgets/popups/PopupUI_ItemInfoState.h"

void ElementGallery_Item::Awake() {
    if (ButtonThis)
        click_ = ButtonThis->OnClick().Connect([this] { OnClickThis(); }, Lifetime());
}

void ElementGallery_Item::SetData(int itemID) {
    ItemID = itemID;
    // The icon may arrive after the cell is gone, so the callback goes through an ObjRef instead
    // of this and does nothing when it gives null.
    engine::ObjRef<ElementGallery_Item> self(*this);
    AtlasStation::GetItemAtlas(itemID, [self](const SpritePtr& sprite) {
        if (ElementGallery_Item* cell = self.Get(); cell != nullptr && cell->ImageItem && sprite)
            cell->ImageItem->SetSprite(sprite);
    }).Forget();
    if (TableManager::ItemTable.IsHide(itemID))
        GetGameObject().SetActive(false);
}

// The save is read at each call and nothing is cached, so a newly received item counts at the next
// ShowHave or tap.
bool ElementGallery_Item::IsDiscovered() const {
    return SaveDataSystem::Instance().Get_PlayerInfoData().ItemInfoStateDatas.Contains(
        std::to_string(ItemID));
}

void ElementGallery_Item::ShowHave() {
    const bool known = IsDiscovered();
    if (ObjectUnknown)
        ObjectUnknown->SetActive(!known);
    if (ObjectUnknowBlock)
        ObjectUnknowBlock->SetActive(!known);
    if (ImageItem)
        ImageItem->GetGameObject().SetActive(known);
    if (ButtonThis)
        ButtonThis->SetInteractable(known);
    if (!TextName)
        return;
    // The real name needs both a discovered item and a table row; if either is lacking, the text
    // falls back to UnknownName.
    const ItemData* row = TableManager::ItemTable.GetData(ItemID);
    TextName->SetText(known && row != nullptr
                          ? LocalizationManager::GetTranslation(LocalizationTable::Item, row->Localname)
                          : std::string(UnknownName));
}

void ElementGallery_Item::OnClickThis() {
    if (!IsDiscovered())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // The task gets its own copy of the id, so the popup shows the item that was tapped even if
    // ItemID changes during the wait.
    const int id = ItemID;
    engine::RunOwned(Lifetime(), [id]() -> engine::Task<void> {
        PopupUI_ItemInfoState* popup = co_await UIStation::Instance().CallPopup<PopupUI_ItemInfoState>();
        if (popup != nullptr)
            popup->Show(id, false);
    }).Forget();
}
