#pragma once

#include <string>
#include <vector>

#include "data/save/model/ItemValueStateData.h"
#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "widgets/cells/ElementMoney.h"
#include "widgets/cells/ElementNeedMaterials_Fake.h"
#include "widgets/cells/ElementTime.h"
#include "widgets/frames/ElementItemFrame1.h"

class PopupUI_BuildingMake;

// One product of the production popup's list: its reward, cost (money on the make button when it is
// the first cost; material cells against the preview inventory), time and level lock. Make checks, in
// order, the level, collects finished products first, the reward's storage, a free place and the
// materials (a shortage opens the purchase popup whose purchase is queued with the batch).
class ElementBuildingMake : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "ElementBuildingMake";

    engine::ObjRef<engine::ui::Button> ButtonThis;
    engine::ObjRef<::ElementItemFrame1> ElementItemFrame1;
    engine::ObjRef<engine::ui::Text> TextName;
    engine::ObjRef<engine::ui::Text> TextCount;
    engine::ObjRef<engine::RectTransform> RectMaterialsGroup;
    std::vector<engine::ObjRef<ElementNeedMaterials_Fake>> ElementNeedMaterials_Fakes;
    engine::ObjRef<::ElementTime> ElementTime;
    engine::ObjRef<engine::GameObject> ObjectBlock;
    engine::ObjRef<engine::ui::Text> TextCondition;
    engine::ObjRef<engine::ui::Button> ButtonMake;
    engine::ObjRef<engine::RectTransform> RectTextMake;
    engine::ObjRef<::ElementMoney> ElementMoney;
    engine::ObjRef<engine::GameObject> ObjectSelect;

    int ProductionID = 0;
    int ItemID = 0;
    std::vector<ItemValueStateData> NeedItems;
    int Index = -1;

    void SetData(int productID, PopupUI_BuildingMake& popup, int index);
    void ShowSelect(int index);
    void ClickThis();
    void ClickDoMaking();

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    engine::Task<void> SetupElementNeedMaterials(int generation);
    engine::Task<void> MakeFlow();
    PopupUI_BuildingMake* popup_ = nullptr;
    int generation_ = 0;
    std::vector<engine::ScopedConnection> clicks_;
};
