#pragma once

#include <string>
#include <vector>
#include "player/items/ItemManager.h"

#include "data/save/model/ItemValueStateData.h"
#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "widgets/cells/ElementMoney.h"
#include "widgets/cells/ElementNeedMaterials.h"
#include "widgets/cells/ElementSelectItemNew.h"

class PopupUI_BuildingWorkPlaceBase;

// The reinforcement page of the workplaces: the island's equipment of the workplace's material types,
// the chosen piece now and one level higher, and what the next level costs. Reinforcement stops at
// level 10.
class PageReinforce : public engine::Behaviour {
public:
    static constexpr int MaxLevel = 10;
    static constexpr int MoneyID = ItemManager::MoneyID;

    engine::ObjRef<engine::RectTransform> ScrollContent;
    std::vector<engine::ObjRef<ElementSelectItemNew>> ElementSelectItemNews;
    engine::ObjRef<engine::ui::Text> TextOld;
    engine::ObjRef<engine::ui::Text> TextNew;
    engine::ObjRef<engine::GameObject> ObjectArrow;
    engine::ObjRef<engine::GameObject> ObjectMaxLevel;
    engine::ObjRef<engine::GameObject> ObjectHint;
    // Said in the list while no piece of this workplace's kinds is on the island.
    engine::ObjRef<engine::GameObject> ObjectEmptyList;
    // The caption over the next level's costs, shown with them.
    engine::ObjRef<engine::GameObject> ObjectNeedTitle;
    engine::ObjRef<engine::RectTransform> RectNeedMaterialGroup;
    std::vector<engine::ObjRef<ElementNeedMaterials>> ElementNeedMaterialses;
    engine::ObjRef<::ElementMoney> ElementMoney;
    engine::ObjRef<engine::ui::Button> ButtonReinforce;

    std::vector<int> MaterialTypes;
    std::string EquipageID;
    std::vector<ItemValueStateData> NeedMaterialIDList;

    void Bind(PopupUI_BuildingWorkPlaceBase& popup) { popup_ = &popup; }
    void SetData(std::vector<int> materialTypes);
    void DoSelect(const std::string& equipageID);
    void ShowSelect(const std::string& equipageID);
    void ClickReinforce();
    // The level of the chosen piece; -1 without one.
    int ChosenLevel() const;

protected:
    void Awake() override;

private:
    engine::Task<void> BuildList(std::vector<std::string> ids, int generation);
    engine::Task<void> SetupNeedMaterial(int generation);
    engine::Task<void> DoReinforceEquipage(std::string equipageID, bool isRepeatApi);
    PopupUI_BuildingWorkPlaceBase* popup_ = nullptr;
    int listGeneration_ = 0;
    int costGeneration_ = 0;
    bool calling_ = false;
    engine::ScopedConnection click_;
};
