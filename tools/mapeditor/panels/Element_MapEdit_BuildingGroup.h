#pragma once

#include <optional>
#include <vector>

#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "tools/mapeditor/panels/MapEditPanel.h"

// The building panel: the bound building's id, position, type and style, a level list that previews
// that level's picture on the marker (never written), and Add and Remove.
class Element_MapEdit_BuildingGroup : public MapEditPanelOf<BuildingSetting> {
public:
    // Styles offered at most (the first missing level-0 picture ends the list earlier).
    static constexpr int MaxStyles = 20;

    engine::ObjRef<engine::ui::InputField> InputFieldID;
    engine::ObjRef<engine::ui::InputField> InputFieldPosX;
    engine::ObjRef<engine::ui::InputField> InputFieldPosY;
    engine::ObjRef<engine::ui::Dropdown> DropdownBuildingType;
    engine::ObjRef<engine::ui::Dropdown> DropdownBuildingStyle;
    engine::ObjRef<engine::ui::Dropdown> DropdownBuildingLevel;
    engine::ObjRef<engine::ui::Button> ButtonAdd;
    engine::ObjRef<engine::ui::Button> ButtonRemove;
    int MaxLevel = 0;
    int UseLevel = 0;

    void Refresh() override;
    void OnBuildingChange() { Refresh(); }
    void OnInputFieldPos_EndEdit();
    void OnDropdownBuildingType_ValueChanged(int index);
    void OnDropDownBuildingStyle_ValueChanged(int index);
    void OnDropDownBuildingLevel_ValueChanged(int level);
    void ClickAdd();
    void ClickRemove();

    // The styles of a type: 0 up to the first without a level-0 picture (at most MaxStyles).
    static int StyleCount(int type);
    // The highest level the building table knows for the island and type; nothing without rows.
    static std::optional<int> MaxLevelOf(int mapID, int type);

protected:
    void Awake() override;
    void ClearFields() override;

private:
    // The type list's extra entry for a type it does not offer, when shown.
    bool unknownType_ = false;
    bool unknownStyle_ = false;
};
