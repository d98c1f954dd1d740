#pragma once

#include <vector>

#include "data/save/model/EquipageValueStateData.h"
#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopupUIBase.h"
#include "widgets/cells/ElementItemType.h"
#include "widgets/frames/ElementItemFrame1.h"

// Announces what a crafting workplace has just handed over: a piece of equipment or an item, with its
// name, kind, effect and description.
class PopupUI_BuildingWorkPlaceFinish : public PopupUIBase {
public:
    engine::ObjRef<engine::ui::Text> TextItemName;
    engine::ObjRef<::ElementItemFrame1> ElementItemFrame1;
    engine::ObjRef<engine::ui::Text> TextItemEffect;
    engine::ObjRef<engine::ui::Text> TextItemInfo;
    engine::ObjRef<::ElementItemType> ElementItemType;
    engine::ObjRef<engine::ui::Button> ButtonOK;
    int ItemID = 0;
    int Quality = 0;

    void Show(const EquipageValueStateData& equipage);
    void Show(int itemID);
    using PopupUIBase::Show;
    void ClickOK();
    void EscapeDo() override { ClickOK(); }
    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void SetupScreen();
    engine::ScopedConnection click_;
};
