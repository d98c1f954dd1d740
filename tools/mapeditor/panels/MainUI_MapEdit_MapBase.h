#pragma once

#include <array>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "tools/mapeditor/store/eMapEditKind.h"
#include "ui/screens/MainUIBase.h"

// The editor's toolbar: the document's file number with Load and Save, the background picture number,
// the edit mode (which kind of element the panels and clicks edit) and one toggle per kind that shows
// or hides its layer. Before every save it drops references that point nowhere and gives every
// building, hunting area and point the area that contains it.
class MainUI_MapEdit_MapBase : public MainUIBase {
public:
    static constexpr const char* TemplateName = "MainUI_MapEdit_MapBase";
    static constexpr int EditMode_Area = 0;
    static constexpr int EditMode_Building = 1;
    static constexpr int EditMode_HuntArea = 2;
    static constexpr int EditMode_DramaPoint = 3;
    static constexpr int EditMode_AreaPoint = 4;
    static constexpr int EditMode_GameTaskPoint = 5;

    engine::ObjRef<engine::ui::InputField> InputFieldMapID;
    engine::ObjRef<engine::ui::InputField> InputFieldMapBG;
    engine::ObjRef<engine::ui::Button> ButtonSetBG;
    engine::ObjRef<engine::ui::Button> ButtonLoad;
    engine::ObjRef<engine::ui::Button> ButtonSave;
    std::array<engine::ObjRef<engine::ui::Toggle>, MapEditKindCount> TogglesDisplay;
    engine::ObjRef<engine::ui::Dropdown> DropdownEditMode;
    int NowTerrainType = 0;

    // The file number field as a whole number, 0 when it is none.
    int NowMapID() const;
    int NowEditMode() const;
    bool IsToggleOn(eMapEditKind kind) const;
    bool IsToggleAreaOn() const { return IsToggleOn(eMapEditKind::Area); }
    bool IsToggleBuildingPointOn() const { return IsToggleOn(eMapEditKind::Building); }
    bool IsToggleHuntAreaOn() const { return IsToggleOn(eMapEditKind::HuntArea); }
    bool IsToggleDramaPointOn() const { return IsToggleOn(eMapEditKind::DramaPoint); }
    bool IsToggleAreaPointOn() const { return IsToggleOn(eMapEditKind::AreaPoint); }
    bool IsToggleGameTaskPointOn() const { return IsToggleOn(eMapEditKind::GameTaskPoint); }

    void ClickSetBG();
    void ClickLoad();
    void ClickSave();
    // A layer toggle changed: the view shows or hides the kind's layer (once a document is held).
    void OnToggleChange(eMapEditKind kind, bool isSelect);
    void OnDropdownEditModeChange(int selectIndex);

    void InitSet() override;
    static void RegisterTemplate();

private:
    std::vector<engine::ScopedConnection> connections_;
};
