/*
 * Lists the island's equipment that a workplace can reinforce, shows the chosen piece beside its
 * next level and that level's cost, and sends the reinforcement to the server. SetData filters the
 * pieces and starts BuildList; a tap on an entry runs DoSelect, which redraws the comparison and
 * starts SetupNeedMaterial. ClickReinforce checks the stored cost and starts DoReinforceEquipage,
 * which selects the piece again on success. List and costs are filled by tasks that wait for
 * cells, so a generation counter for each lets a newer run end an older one. Bind has to come
 * before SetData, because the map is read from the popup.
 */
#include "screens/building/PageReinforce.h"

#include <algorithm>
#include <utility>

#include "core/sound/SoundManager.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/RunOwned.h"
#include "island/base/api/IslandGameAPI.h"
#include "player/equipment/EquipageManager.h"
#include "player/items/ItemManager.h"
#include "screens/building/PopupUI_BuildingWorkPlaceBase.h"
#include "ui/station/UIStation.h"
#include "widgets/popups/PopupCells.h"
#include "widgets/popups/PopupUI_ItemNotEnough.h"

namespace {

// Gives 0 while the page has no popup or the popup has no building, so callers need no null test
// of their own.
int MapOf(PopupUI_BuildingWorkPlaceBase* popup) {
    return popup != nullptr && popup->Building() ? popup->Building()->MapID : 0;
}

}  // namespace

void PageReinforce::SetData(std::vector<int> materialTypes) {
    MaterialTypes = std::move(materialTypes);
    const int mapID = MapOf(popup_);
    std::vector<std::string> ids;
    for (const std::string& id : SaveDataSystem::Instance().GetIDList_EquipageValueStateData(mapID)) {
        // A piece without a record or a table row is left out, as is one of another material type.
        // With MaterialTypes 2 and 5, a row of type 5 is listed and a row of type 3 is not.
        const EquipageValueStateData* piece = EquipageManager::FindEquipage(mapID, id);
        const EquipageData* row =
            piece != nullptr ? TableManager::EquipageTable.GetData(piece->ItemID) : nullptr;
        if (row != nullptr &&
            std::find(MaterialTypes.begin(), MaterialTypes.end(), row->Materialtype) != MaterialTypes.end())
            ids.push_back(id);
    }
    if (ObjectEmptyList)
        ObjectEmptyList->SetActive(ids.empty());
    // Raised before the new task is started, so a BuildList still waiting for a cell finds its
    // number outdated. The ids are copied into the task because this local vector ends with the
    // call.
    const int generation = ++listGeneration_;
    engine::RunOwned(Lifetime(), [this, ids, generation] { return BuildList(ids, generation); }).Forget();
}

engine::Task<void> PageReinforce::BuildList(std::vector<std::string> ids, int generation) {
    for (auto& entry : ElementSelectItemNews)
        PopupCells::Give(entry.Get());
    ElementSelectItemNews.clear();
    for (const std::string& id : ids) {
        auto* entry =
            co_await PopupCells::Take<ElementSelectItemNew>("ElementSelectItemNew", ScrollContent.Get());
        // A newer SetData owns the list now. This entry is not in ElementSelectItemNews yet, so
        // the newer run could not give it back; it has to happen here.
        if (generation != listGeneration_) {
            PopupCells::Give(entry);
            co_return;
        }
        entry->SetEquipage(id, [this](const std::string& chosen) { DoSelect(chosen); });
        entry->GetGameObject().GetTransform().SetLocalScale({0.75f, 0.75f, 0.75f});
        ElementSelectItemNews.push_back(entry);
    }
    // EquipageID survives a rebuild, and a tap during the build marks just the entries present by
    // then, so the mark is set again once the list is complete.
    ShowSelect(EquipageID);
}

int PageReinforce::ChosenLevel() const {
    if (EquipageID.empty())
        return -1;
    // Looked up on each call and not stored, so a reinforcement shows at once; a piece that is no
    // longer found counts as not chosen.
    const EquipageValueStateData* piece = EquipageManager::FindEquipage(MapOf(popup_), EquipageID);
    return piece != nullptr ? piece->Level : -1;
}

void PageReinforce::DoSelect(const std::string& equipageID) {
    // Has to come before ChosenLevel, which reads this member and not the argument.
    EquipageID = equipageID;
    const int mapID = MapOf(popup_);
    const int level = ChosenLevel();
    const bool chosen = level >= 0;
    // Level 9 still has a next level, so arrow, costs and button are on; at level 10 they go off
    // and the maximum mark appears; at -1 the hint is shown instead.
    const bool top = chosen && level >= MaxLevel;
    if (TextOld)
        TextOld->SetText(chosen ? EquipageManager::GetEquipageLocalName(mapID, equipageID, level) + "\n" +
                                      EquipageManager::AttributeValueText(mapID, equipageID)
                                : std::string());
    if (TextNew) {
        const EquipageValueStateData* piece =
            chosen ? EquipageManager::FindEquipage(mapID, equipageID) : nullptr;
        // The piece itself is still at its present level, so the coming value is asked for by
        // item, quality and level + 1.
        TextNew->SetText(
            piece != nullptr && !top
                ? EquipageManager::GetEquipageLocalName(mapID, equipageID, level + 1) + "\n" +
                      EquipageManager::AttributeValueText(piece->ItemID, piece->Quality, level + 1)
                : std::string());
    }
    if (ObjectArrow)
        ObjectArrow->SetActive(chosen && !top);
    if (ObjectMaxLevel)
        ObjectMaxLevel->SetActive(top);
    if (ObjectHint)
        ObjectHint->SetActive(!chosen);
    if (ObjectNeedTitle)
        ObjectNeedTitle->SetActive(chosen && !top);
    if (ButtonReinforce)
        ButtonReinforce->SetInteractable(chosen && !top);
    const int generation = ++costGeneration_;
    engine::RunOwned(Lifetime(), [this, generation] { return SetupNeedMaterial(generation); }).Forget();
    ShowSelect(equipageID);
}

engine::Task<void> PageReinforce::SetupNeedMaterial(int generation) {
    for (auto& cell : ElementNeedMaterialses)
        PopupCells::Give(cell.Get());
    ElementNeedMaterialses.clear();
    NeedMaterialIDList.clear();
    if (ElementMoney)
        ElementMoney->SetData(0);
    const int level = ChosenLevel();
    // Without a chosen piece, or at the maximum, the page keeps the emptied cost list and a money
    // amount of 0.
    if (level < 0 || level >= MaxLevel)
        co_return;
    // Complete before any cell is asked for: a tap checks the whole cost.
    NeedMaterialIDList = EquipageManager::ReinforceNeedMaterialIDList(MapOf(popup_), EquipageID);
    // The loop walks a copy, because a newer run clears and refills the member while this one
    // waits for a cell.
    const std::vector<ItemValueStateData> costs = NeedMaterialIDList;
    for (const ItemValueStateData& cost : costs) {
        // Money has its own element and takes no cell, but it stays in NeedMaterialIDList, so
        // ClickReinforce checks it with the materials.
        if (cost.ID == MoneyID) {
            if (ElementMoney)
                ElementMoney->SetData(cost.Cnt);
            continue;
        }
        auto* cell = co_await PopupCells::Take<ElementNeedMaterials>("ElementNeedMaterials",
                                                                     RectNeedMaterialGroup.Get());
        if (generation != costGeneration_) {
            PopupCells::Give(cell);
            co_return;
        }
        cell->SetData(cost.ID, cost.Cnt);
        cell->GetGameObject().GetTransform().SetLocalScale({0.55f, 0.55f, 0.55f});
        ElementNeedMaterialses.push_back(cell);
    }
}

void PageReinforce::ShowSelect(const std::string& equipageID) {
    for (auto& entry : ElementSelectItemNews)
        if (entry)
            entry->ShowSelectEquipage(equipageID);
}

void PageReinforce::ClickReinforce() {
    const int level = ChosenLevel();
    // Calling() turns away a second tap while a request is on its way.
    if (popup_ == nullptr || level < 0 || level >= MaxLevel || popup_->Calling())
        return;
    const int mapID = MapOf(popup_);
    if (!ItemManager::IsEnoughItem(mapID, NeedMaterialIDList)) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        engine::RunOwned(Lifetime(), [needs = NeedMaterialIDList]() -> engine::Task<void> {
            PopupUI_ItemNotEnough* shortage =
                co_await UIStation::Instance().CallPopup<PopupUI_ItemNotEnough>();
            shortage->Show(needs, true, nullptr);
        }).Forget();
        return;
    }
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    popup_->SetCalling(true);
    // The ID is copied, so choosing another piece during the request does not change which one is
    // reinforced.
    engine::RunOwned(Lifetime(), [this, id = EquipageID] { return DoReinforceEquipage(id, false); }).Forget();
}

engine::Task<void> PageReinforce::DoReinforceEquipage(std::string equipageID, bool isRepeatApi) {
    const int mapID = MapOf(popup_);
    const ServerAPIResult result =
        co_await IslandGameAPI::BuildingWorkPlaceManager()->ReinforceEquipage(mapID, equipageID, isRepeatApi);
    if (!result.IsSuccess) {
        // The callback repeats the request for the same piece, this time with isRepeatApi set.
        BuildingPopupBase::Fail(result, [this, equipageID] {
            engine::RunOwned(Lifetime(), [this, equipageID] {
                return DoReinforceEquipage(equipageID, true);
            }).Forget();
        });
        co_return;
    }
    if (popup_ != nullptr)
        popup_->SetCalling(false);
    // Draws the new level and its next cost: a piece that went from 9 to 10 now shows the maximum
    // and a disabled button.
    DoSelect(equipageID);
    for (auto& entry : ElementSelectItemNews)
        if (entry)
            entry->RefreshData();
}

void PageReinforce::Awake() {
    if (ButtonReinforce)
        click_ = ButtonReinforce->OnClick().Connect([this] { ClickReinforce(); }, Lifetime());
}
