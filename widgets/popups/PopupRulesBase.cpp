/*
 * Answers the popup questions that the save data, the item table and the popup services can
 * settle, and stops the program on the others. Item counts go through one helper that picks the
 * account or island record, and both shortage lists share one comparison that differs only in
 * where the held count comes from. Deriving classes override the operations that stop here before
 * a popup may call them.
 */
#include "widgets/popups/PopupRulesBase.h"

#include <utility>

#include "core/services/ServiceSlot.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "ui/services/UiServices.h"
#include "widgets/popups/PopupServices.h"

namespace {

// Account-wide for special items, else on the island.
int SavedCount(int mapID, int itemID) {
    // An id without a row counts as 0 held, without touching the save.
    const ItemData* row = TableManager::ItemTable.GetData(itemID);
    if (row == nullptr)
        return 0;
    SaveDataSystem& save = SaveDataSystem::Instance();
    // Typeid 0 ignores the map, so its count is the same on every island; other types are held
    // separately by map.
    return row->Typeid == 0 ? save.Get_ItemValueStateData(itemID).Cnt
                            : save.Get_Map_ItemValueStateData(mapID, itemID).Cnt;
}

}  // namespace

// The operation's name goes into the message, for example "PopupServices.Rules (DoError)", which
// shows the override that is needed.
void PopupRulesBase::Unfilled(const char* operation) {
    ServiceSlotBase::FailUnfilled(std::string("PopupServices.Rules (") + operation + ")");
}

std::vector<ItemValueStateData> PopupRulesBase::Shortfall(const std::vector<ItemValueStateData>& needs,
                                                          const std::function<int(int)>& held) {
    std::vector<ItemValueStateData> missing;
    for (const ItemValueStateData& need : needs) {
        // Ids -1 and 0 are passed over as empty entries, and ids outside the table are dropped, so
        // held is only called for known items.
        if (need.ID == -1 || need.ID == 0 || !TableManager::ItemTable.Contain(need.ID))
            continue;
        const int have = held(need.ID);
        // A need of 5 with 2 held gives a missing count of 3; with 5 or more held nothing is
        // added, so listed counts are above 0.
        if (have < need.Cnt)
            missing.push_back({need.ID, need.Cnt - have});
    }
    return missing;
}

std::optional<RewardSongData> PopupRulesBase::Song(int songID) {
    return PopupServices::Songs()(songID);
}

// A fixed map id; rules that know the current island have to override it.
int PopupRulesBase::NowMapID() {
    return 0;
}

int PopupRulesBase::GetItemCount(int mapID, int itemID) {
    return SavedCount(mapID, itemID);
}

// Adds two separate account records. The first is the id that ItemShortagePrice uses for gems;
// white stones, 100005, are not part of the total.
int PopupRulesBase::TotalGemCount() {
    SaveDataSystem& save = SaveDataSystem::Instance();
    return save.Get_ItemValueStateData(100001).Cnt + save.Get_ItemValueStateData(100002).Cnt;
}

std::vector<ItemValueStateData> PopupRulesBase::MathItemNotEnough(
    int mapID, const std::vector<ItemValueStateData>& needs) {
    // Reads the save directly and not through GetItemCount, so a class that overrides GetItemCount
    // must override this too if the two are to agree.
    return Shortfall(needs, [mapID](int id) { return SavedCount(mapID, id); });
}

std::string PopupRulesBase::GetEffectText(int, int) {
    // No return value is needed, here or in the operations below, because Unfilled never returns.
    Unfilled("GetEffectText");
}

int PopupRulesBase::FakeTotalGemCount() {
    Unfilled("FakeTotalGemCount");
}

int PopupRulesBase::FakeItemCount(int) {
    Unfilled("FakeItemCount");
}

std::vector<ItemValueStateData> PopupRulesBase::FakeMathItemNotEnough(
    const std::vector<ItemValueStateData>& needs) {
    // FakeItemCount is called virtually, so overriding that one method is enough to make this
    // work. On the base alone it stops at the first need that passes the id filter, while an empty
    // list simply returns empty.
    return Shortfall(needs, [this](int id) { return FakeItemCount(id); });
}

void PopupRulesBase::FakeAddItems(const std::vector<ItemValueStateData>&) {
    Unfilled("FakeAddItems");
}

void PopupRulesBase::FakeReduceGem(int) {
    Unfilled("FakeReduceGem");
}

void PopupRulesBase::FakeReduceWhiteGem(int) {
    Unfilled("FakeReduceWhiteGem");
}

int PopupRulesBase::GetRealStamina(int) {
    Unfilled("GetRealStamina");
}

int PopupRulesBase::MaxStamina(int) {
    Unfilled("MaxStamina");
}

int PopupRulesBase::AreaCharID(int mapID, int areaID) {
    return SaveDataSystem::Instance().Get_AreaValueStateData(mapID, areaID).CharID;
}

engine::Task<ServerAPIResult> PopupRulesBase::ExchangeNotEnoughItem(int, std::vector<ItemValueStateData>, int,
                                                                    bool) {
    // This is a plain function and not a coroutine, as its body has no co_await or co_return. The
    // program therefore stops at the call itself, even if the caller never awaits the task; the
    // other task operations here behave the same.
    Unfilled("ExchangeNotEnoughItem");
}

engine::Task<ServerAPIResult> PopupRulesBase::ExchangeNotEnoughItemWhiteGem(int,
                                                                            std::vector<ItemValueStateData>,
                                                                            int, bool) {
    Unfilled("ExchangeNotEnoughItemWhiteGem");
}

void PopupRulesBase::DoError(int, const std::string&, Action, Action) {
    Unfilled("DoError");
}

engine::Task<void> PopupRulesBase::CheckShowLevelUp(int, Action) {
    Unfilled("CheckShowLevelUp");
}

void PopupRulesBase::CheckAllDailogue(int) {
    Unfilled("CheckAllDailogue");
}

void PopupRulesBase::SaveDifficulty() {
    Unfilled("SaveDifficulty");
}

void PopupRulesBase::HideAction_GridOut(Action) {
    Unfilled("HideAction_GridOut");
}

void PopupRulesBase::ForceBackToLobby() {
    // The exit is looked up at each call, so the service in place at that moment is used.
    UiServices::IslandExit()->ForceBackToLobby();
}
