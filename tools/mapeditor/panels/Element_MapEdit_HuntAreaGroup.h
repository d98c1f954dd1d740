#pragma once

#include <string>
#include <vector>

#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "tools/mapeditor/panels/MapEditPanel.h"

// The hunting-area panel: the bound hunting area's place, default mission count, advantage attribute,
// stamina cost, icon and hidden flag; opens the search-point pool and the choice-event popups; adds
// and removes hunting areas.
class Element_MapEdit_HuntAreaGroup : public MapEditPanelOf<HuntAreaSetting> {
public:
    engine::ObjRef<engine::ui::InputField> InputFieldID;
    engine::ObjRef<engine::ui::InputField> InputFieldPosX;
    engine::ObjRef<engine::ui::InputField> InputFieldPosY;
    engine::ObjRef<engine::ui::InputField> InputFieldDefaultMissionCount;
    engine::ObjRef<engine::ui::Dropdown> DropdownAdvantageAttribute;
    engine::ObjRef<engine::ui::InputField> InputFieldCostStamina;
    engine::ObjRef<engine::ui::Button> ButtonEditSearchPointPool;
    engine::ObjRef<engine::ui::Button> ButtonEditChooseEventPool;
    engine::ObjRef<engine::ui::Dropdown> DropdownIcon;
    engine::ObjRef<engine::ui::Toggle> ToggleHide;
    engine::ObjRef<engine::ui::Button> ButtonAdd;
    engine::ObjRef<engine::ui::Button> ButtonRemove;

    void Refresh() override;
    void OnHuntAreaChange() { Refresh(); }
    void OnPosEndEdit();
    void OnDefaultMissionCountEndEdit();
    void OnCostStaminaEndEdit();
    void OnAdvantageAttributeChanged(int index);
    void OnIconChanged(int index);
    void OnHideChanged(bool hide);
    void ClickEditSearchPointPool();
    void ClickEditChooseEventPool();
    void ClickAdd();
    void ClickRemove();

    // The caption keys of the four attributes, entry i standing for attribute i + 1.
    static std::vector<std::string> AttributeKeys();
    static int IconCount();

protected:
    void Awake() override;
    void ClearFields() override;

private:
    bool unknownAttribute_ = false;
    bool unknownIcon_ = false;
};
