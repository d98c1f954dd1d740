#pragma once

#include <string>
#include <vector>

#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "tools/mapeditor/panels/MapEditPanel.h"

// The area panel: the bound area's name, place and size, rank, required areas, unlock time,
// experience, stamina cost, island level and search point; opens the unlock-items popup and the
// random choice-event popup; adds and removes areas.
class Element_MapEdit_AreaGroup : public MapEditPanelOf<AreaSetting> {
public:
    engine::ObjRef<engine::ui::InputField> InputFieldID;
    engine::ObjRef<engine::ui::InputField> InputFieldName;
    engine::ObjRef<engine::ui::InputField> InputFieldPosX;
    engine::ObjRef<engine::ui::InputField> InputFieldPosY;
    engine::ObjRef<engine::ui::InputField> InputFieldSizeX;
    engine::ObjRef<engine::ui::InputField> InputFieldSizeY;
    engine::ObjRef<engine::ui::Dropdown> DropdownAreaRank;
    engine::ObjRef<engine::ui::Dropdown> DropdownNeedAreaIDList;
    engine::ObjRef<engine::ui::Dropdown> DropdownNeedAreaID;
    engine::ObjRef<engine::ui::Button> ButtonAddNeedAreaID;
    engine::ObjRef<engine::ui::Button> ButtonRemoveNeedAreaID;
    engine::ObjRef<engine::ui::Button> ButtonEditUnlockItem;
    engine::ObjRef<engine::ui::InputField> InputFieldUnlockTimeDay;
    engine::ObjRef<engine::ui::InputField> InputFieldUnlockTimeHour;
    engine::ObjRef<engine::ui::InputField> InputFieldUnlockTimeMinute;
    engine::ObjRef<engine::ui::InputField> InputFieldExp;
    engine::ObjRef<engine::ui::Button> ButtonEditRandomChooseEvent;
    engine::ObjRef<engine::ui::InputField> InputFieldCostStamina;
    engine::ObjRef<engine::ui::InputField> InputFieldUnlockLevel;
    engine::ObjRef<engine::ui::Dropdown> DropdownSearchPointID;
    engine::ObjRef<engine::ui::Button> ButtonAdd;
    engine::ObjRef<engine::ui::Button> ButtonRemove;
    // The search points the dropdown offers (decimal ids), set with the panel's layout.
    std::vector<std::string> SearchPointEntries;

    void Refresh() override;
    void OnAreaChange() { Refresh(); }
    // Every area id of the document as the candidates of the required areas.
    void Update_DropdownNeedAreaIDInput_Option();

    void OnNameEndEdit();
    void OnPosEndEdit();
    void OnSizeEndEdit();
    void OnRankChanged(int index);
    void OnUnlockTimeEndEdit();
    void OnExpEndEdit();
    void OnCostStaminaEndEdit();
    void OnUnlockLevelEndEdit();
    void OnSearchPointChanged(int index);
    void ClickAddNeedAreaID();
    void ClickRemoveNeedAreaID();
    void ClickEditUnlockItem();
    void ClickEditRandomChooseEvent();
    void ClickAdd();
    void ClickRemove();

    // The rank names the rank list offers, in value order.
    static std::vector<std::string> RankNames();

protected:
    void Awake() override;
    void ClearFields() override;

private:
    void EditWhole(engine::ui::InputField* field, int AreaSetting::*member, const char* tipKey);

    bool unknownRank_ = false;
    bool unknownSearchPoint_ = false;
};
