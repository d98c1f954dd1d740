/*
 * Fills a popup with one piece of equipment on the current map and sells that piece on request.
 * Show reads the piece's state and keeps its EquipageID, which the sale later sends to the server.
 * ClickSell starts Sell, which turns a worn piece away with a message and otherwise hands over to
 * RunAPISell. A failed request goes to FailThenLobby with two callbacks, one that sends it again
 * marked as a repeat and one that clears selling_.
 */
#include "screens/character/PopupUI_EquipageInfo.h"

#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/tasks/RunOwned.h"
#include "player/api/PlayerGameAPI.h"
#include "player/equipment/EquipageManager.h"
#include "player/map/MapManager.h"
#include "player/services/FailThenLobby.h"
#include "screens/character/CharacterLook.h"
#include "screens/character/PopupUI_ItemInfo.h"
#include "widgets/MessageManager.h"

void PopupUI_EquipageInfo::Show(const std::string& equipageID) {
    PopupUIBase::Show();
    EquipageID = equipageID;
    const int mapID = MapManager::NowMapID();
    // The ID names a single piece; its ItemID leads to the table row. Name, description and type
    // come from that row, while level and quality belong to the piece.
    const EquipageValueStateData piece = EquipageManager::GetEquipageValueStateData(mapID, equipageID);
    ItemID = piece.ItemID;
    const ItemData* row = TableManager::ItemTable.GetData(ItemID);
    if (TextName)
        TextName->SetText(PopupUI_ItemInfo::FramedName(
            row != nullptr ? LocalizationManager::GetTranslation(LocalizationTable::Item, row->Localname)
                           : ""));
    if (TextInfo)
        TextInfo->SetText(row != nullptr
                              ? LocalizationManager::GetTranslation(LocalizationTable::Item, row->Localdesc)
                              : "");
    if (ElementItemFrame1)
        ElementItemFrame1->SetEquipage(equipageID);
    if (ElementItemType && row != nullptr)
        ElementItemType->SetData(row->Typeid);
    if (TextEffect)
        TextEffect->SetText(
            EquipageManager::GetAttributeEffectLocalString(piece.ItemID, piece.Quality, piece.Level));
    // Level 0 leaves the text empty; level 3 shows "+3".
    if (TextLv)
        TextLv->SetText(piece.Level < 1 ? std::string() : "+" + std::to_string(piece.Level));
    const int price = EquipageManager::GetSellPrice(mapID, equipageID);
    if (TextPrice) {
        TextPrice->GetGameObject().SetActive(price > 0);
        TextPrice->SetText(std::to_string(price));
    }
    const bool worn = EquipageManager::CheckHasCharacterEquipage(equipageID, -1);
    if (WearerGroup)
        WearerGroup->SetActive(worn);
    // A head is loaded only for a worn piece, since CharacterOnEquip is asked for the wearer.
    if (worn)
        CharacterLook::LoadHead(ImageCharacter, EquipageManager::CharacterOnEquip(equipageID));
}

void PopupUI_EquipageInfo::ClickSell() {
    if (!IsShow() || selling_)
        return;
    engine::RunOwned(Lifetime(), [this] { return Sell(); }).Forget();
}

engine::Task<void> PopupUI_EquipageInfo::Sell() {
    // Asked anew at the click instead of kept from Show. The sale sound and the request come after
    // it, so a refused sale triggers neither.
    if (EquipageManager::CheckHasCharacterEquipage(EquipageID, -1)) {
        co_await MessageManager::Error_HasCharacterEquipage();
        co_return;
    }
    SoundManager::Instance().PlaySound(eSound::Sell);
    co_await RunAPISell(false);
}

engine::Task<void> PopupUI_EquipageInfo::RunAPISell(bool isRepeatApi) {
    selling_ = true;
    const ServerAPIResult result = co_await PlayerGameAPI::BuildingStorageManager()->SellEquipage(
        MapManager::NowMapID(), EquipageID, isRepeatApi);
    if (result.IsSuccess) {
        selling_ = false;
        Hide();
        co_return;
    }
    // selling_ stays set here, so ClickSell does nothing until a repeat succeeds or the second
    // callback clears the flag.
    FailThenLobby(
        result, [this] { engine::RunOwned(Lifetime(), [this] { return RunAPISell(true); }).Forget(); },
        [this] { selling_ = false; });
}

void PopupUI_EquipageInfo::ClickX() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    Hide();
}

void PopupUI_EquipageInfo::Awake() {
    auto bind = [this](const engine::ObjRef<engine::ui::Button>& button, std::function<void()> action) {
        if (button)
            clicks_.push_back(button->OnClick().Connect(std::move(action), Lifetime()));
    };
    bind(ButtonSell, [this] { ClickSell(); });
    bind(ButtonX, [this] { ClickX(); });
}
