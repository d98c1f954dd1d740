#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "tools/mapeditor/store/eMapEditKind.h"
#include "ui/screens/MainUIBase.h"

class MapEditPanel;
class Element_MapEdit_AreaGroup;
class Element_MapEdit_BuildingGroup;
class Element_MapEdit_HuntAreaGroup;
class Element_MapEdit_DramaPointGroup;
class Element_MapEdit_AreaPointGroup;
class Element_MapEdit_GameTaskPointGroup;

// The screen that holds the six edit panels, one per kind, and shows the one of the current edit
// mode; a marker click hands it the clicked element, which binds that kind's panel.
class MainUI_MapEdit_Edit : public MainUIBase {
public:
    static constexpr const char* TemplateName = "MainUI_MapEdit_Edit";

    // The panels and the containers they sit in, in kind order.
    std::array<engine::ObjRef<MapEditPanel>, MapEditKindCount> Panels;
    std::array<engine::ObjRef<engine::GameObject>, MapEditKindCount> Containers;

    MapEditPanel* Panel(eMapEditKind kind) const;
    Element_MapEdit_AreaGroup* ElementAreaGroup() const;
    Element_MapEdit_BuildingGroup* ElementBuildingGroup() const;
    Element_MapEdit_HuntAreaGroup* ElementHuntAreaGroup() const;
    Element_MapEdit_DramaPointGroup* ElementDramaPointGroup() const;
    Element_MapEdit_AreaPointGroup* ElementAreaPointGroup() const;
    Element_MapEdit_GameTaskPointGroup* ElementGameTaskPointGroup() const;

    // Shows the panel of edit mode `selectIndex` and brings its layer of the view to the front; a value
    // outside 0 to 5 hides every panel and moves no layer.
    void ShowEdit(int selectIndex);
    // Binds the kind's panel to element `id`.
    void Bind(eMapEditKind kind, int id);
    void Set_ElementAreaGroup(int id) { Bind(eMapEditKind::Area, id); }
    void Set_ElementBuildingGroup(int id) { Bind(eMapEditKind::Building, id); }
    void Set_ElementHuntAreaGroup(int id) { Bind(eMapEditKind::HuntArea, id); }
    void Set_ElementDramaPointGroup(int id) { Bind(eMapEditKind::DramaPoint, id); }
    void Set_ElementAreaPointGroup(int id) { Bind(eMapEditKind::AreaPoint, id); }
    void Set_ElementGameTaskPointGroup(int id) { Bind(eMapEditKind::GameTaskPoint, id); }

    static void RegisterTemplate();
};
