#include "widgets/popups/DefaultPopupRules.h"

#include <utility>

#include "core/services/defaults/DefaultServiceLog.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "ui/services/UiServices.h"
#include "widgets/popups/PopupServices.h"

namespace {

// Account-wide for special items, else on the island.
int SavedCount(int mapID, int itemID) {
    const ItemData* row = TableManager::ItemTable.GetData(itemID);
    if (row == nullptr)
        return 0;
    SaveDataSystem& save = SaveDataSystem::Instance();
    return row->Typeid == 0 ? save.Get_ItemValueStateData(itemID).Cnt
                            : save.Get_Map_ItemValueStateData(mapID, itemID).Cnt;
}

}  // namespace

std::vector<ItemValueStateData> DefaultPopupRules::Shortfall(const std::vector<ItemValueStateData>& needs,
                                                             const std::function<int(int)>& held) {
    std::vector<ItemValueStateData> missing;
    for (const ItemValueStateData& need : needs) {
        if (need.ID == -1 || need.ID == 0 || !TableManager::ItemTable.Contain(need.ID))
            continue;
        const int have = held(need.ID);
        if (have < need.Cnt)
            missing.push_back({need.ID, need.Cnt - have});
    }
    return missing;
}

std::optional<RewardSongData> DefaultPopupRules::Song(int songID) {
    if (const PopupServices::SongLookup& songs = PopupServices::Songs())
        return songs(songID);
    LogDefaultService("SongLib.SongDataLib " + std::to_string(songID));
    return std::nullopt;
}

int DefaultPopupRules::NowMapID() {
    return 0;
}

int DefaultPopupRules::GetItemCount(int mapID, int itemID) {
    return SavedCount(mapID, itemID);
}

int DefaultPopupRules::TotalGemCount() {
    SaveDataSystem& save = SaveDataSystem::Instance();
    return save.Get_ItemValueStateData(100001).Cnt + save.Get_ItemValueStateData(100002).Cnt;
}

std::vector<ItemValueStateData> DefaultPopupRules::MathItemNotEnough(
    int mapID, const std::vector<ItemValueStateData>& needs) {
    return Shortfall(needs, [mapID](int id) { return SavedCount(mapID, id); });
}

std::string DefaultPopupRules::GetEffectText(int itemID, int /*quality*/) {
    LogDefaultService("ItemManager.GetEffectText " + std::to_string(itemID));
    return {};
}

int DefaultPopupRules::FakeTotalGemCount() {
    LogDefaultService("ItemManager_Fake.TotalGemCount");
    return 0;
}

int DefaultPopupRules::FakeItemCount(int itemID) {
    LogDefaultService("ItemManager_Fake.GetFakeItemCount " + std::to_string(itemID));
    return 0;
}

std::vector<ItemValueStateData> DefaultPopupRules::FakeMathItemNotEnough(
    const std::vector<ItemValueStateData>& needs) {
    return Shortfall(needs, [this](int id) { return FakeItemCount(id); });
}

void DefaultPopupRules::FakeAddItems(const std::vector<ItemValueStateData>& /*items*/) {
    LogDefaultService("ItemManager_Fake.AddItems");
}

void DefaultPopupRules::FakeReduceGem(int count) {
    LogDefaultService("ItemManager_Fake.ReduceGem " + std::to_string(count));
}

void DefaultPopupRules::FakeReduceWhiteGem(int count) {
    LogDefaultService("ItemManager_Fake.ReduceWhiteGem " + std::to_string(count));
}

int DefaultPopupRules::GetRealStamina(int charID) {
    LogDefaultService("CharacterStaminaSystem.GetRealStamina " + std::to_string(charID));
    return 0;
}

int DefaultPopupRules::MaxStamina(int charID) {
    LogDefaultService("CharacterManager.GetAttribute " + std::to_string(charID));
    return 0;
}

int DefaultPopupRules::AreaCharID(int mapID, int areaID) {
    return SaveDataSystem::Instance().Get_AreaValueStateData(mapID, areaID).CharID;
}

engine::Task<ServerAPIResult> DefaultPopupRules::ExchangeNotEnoughItem(
    int /*mapID*/, std::vector<ItemValueStateData> /*needs*/, int costGem, bool /*isRepeatApi*/) {
    LogDefaultService("BaseManager.ExchangeNotEnoughItem " + std::to_string(costGem));
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> DefaultPopupRules::ExchangeNotEnoughItemWhiteGem(
    int /*mapID*/, std::vector<ItemValueStateData> /*needs*/, int costGem, bool /*isRepeatApi*/) {
    LogDefaultService("BaseManager.ExchangeNotEnoughItemWhiteGem " + std::to_string(costGem));
    co_return ServerAPIResult::Success();
}

void DefaultPopupRules::DoError(int failCode, const std::string& failMessage, Action /*repeat*/,
                                Action continuation) {
    LogDefaultService("IAPIErrorStrategy.DoError " + std::to_string(failCode) + " " + failMessage);
    if (continuation)
        continuation();
}

engine::Task<void> DefaultPopupRules::CheckShowLevelUp(int mapID, Action hideCallBack) {
    LogDefaultService("MapManager.CheckShowLevelUp " + std::to_string(mapID));
    if (hideCallBack)
        hideCallBack();
    co_return;
}

void DefaultPopupRules::CheckAllDailogue(int mapID) {
    LogDefaultService("DialogueManagerBase.CheckAllDailogue " + std::to_string(mapID));
}

void DefaultPopupRules::SaveDifficulty() {
    LogDefaultService("MGSysteam.SaveDifficulty");
}

void DefaultPopupRules::HideAction_GridOut(Action closeAfter) {
    LogDefaultService("MainUI_ChooseMusic.HideAction_GridOut");
    if (closeAfter)
        closeAfter();
}

void DefaultPopupRules::ForceBackToLobby() {
    UiServices::IslandExit()->ForceBackToLobby();
}
