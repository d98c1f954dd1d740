#pragma once

#include <functional>
#include <vector>

#include "data/save/model/ItemValueStateData.h"
#include "engine/base/Event.h"
#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "widgets/cells/ElementMoney.h"
#include "widgets/cells/ElementNeedMaterials.h"
#include "widgets/cells/ElementTime.h"
#include "widgets/frames/ElementItemFrame1.h"

class PopupUI_BuildingWorkPlaceBase;

// One product of a crafting workplace: icon, time, money and materials, a level lock, and a make
// button that follows the workplace's one job (hidden with the making tip for the product being made,
// covered for any other while a job runs, not pressable below the product's level).
class ElementWorkPlaceMake : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "ElementWorkPlaceMake";
    // Where the make button's caption stands above the price.
    static constexpr engine::Vector2 CaptionOverPrice{0.0f, 14.0f};
    using SelectAction = std::function<void(int productID, int index)>;
    using MakeAction = std::function<void(int productID)>;

    engine::ObjRef<engine::ui::Button> ButtonThis;
    engine::ObjRef<::ElementItemFrame1> ElementItemFrame1;
    engine::ObjRef<::ElementTime> ElementTime;
    engine::ObjRef<engine::RectTransform> RectNeedMaterialGroup;
    std::vector<engine::ObjRef<ElementNeedMaterials>> ElementNeedMaterialses;
    engine::ObjRef<engine::ui::Button> ButtonMake;
    engine::ObjRef<engine::GameObject> ObjectBlockMake;
    engine::ObjRef<engine::GameObject> TipMaking;
    engine::ObjRef<::ElementMoney> ElementMoney;
    // The make button's caption: above the price, or alone in the middle without one.
    engine::ObjRef<engine::RectTransform> RectTextMake;
    engine::ObjRef<engine::GameObject> ObjectSelect;
    engine::ObjRef<engine::GameObject> ObjectBlock;
    engine::ObjRef<engine::ui::Text> TextCondition;

    int ProductID = 0;
    int Index = 0;
    SelectAction SelectCallBack;
    MakeAction MakeCallBack;
    std::vector<ItemValueStateData> NeedItems;

    void SetData(int productID, int index, PopupUI_BuildingWorkPlaceBase& popup, SelectAction select,
                 MakeAction make);
    // The highlight and the make button's state.
    void ShowSelect(bool show);
    void ClickThis();
    void ClickMake();
    bool IsLocked() const;

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    engine::Task<void> CloneElementNeedMaterials(std::vector<ItemValueStateData> cells, int generation);
    PopupUI_BuildingWorkPlaceBase* popup_ = nullptr;
    int generation_ = 0;
    std::vector<engine::ScopedConnection> clicks_;
};
