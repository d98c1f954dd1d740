/*
 * Builds the edit screen as a UI template and, at run time, switches between its six panels and
 * binds them to elements. The helpers in the unnamed namespace lay a panel out as numbered rows,
 * and each Build function adds a group component and stores the created controls in its public
 * references. RegisterTemplate places the results in two parallel arrays, Panels and Containers.
 * Panel, Bind and ShowEdit later index these by kind, so the order in which the panels are built
 * there must match the order of the kinds.
 */
#include "tools/mapeditor/panels/MainUI_MapEdit_Edit.h"

#include "core/assets/eBundle.h"
#include "engine/core/Templates.h"
#include "engine/ui/Dropdown.h"
#include "tools/mapeditor/panels/Element_MapEdit_AreaGroup.h"
#include "tools/mapeditor/panels/Element_MapEdit_BuildingGroup.h"
#include "tools/mapeditor/panels/Element_MapEdit_HuntAreaGroup.h"
#include "tools/mapeditor/panels/PanelLayout.h"
#include "tools/mapeditor/panels/PanelViews.h"
#include "tools/mapeditor/panels/PointPanels.h"
#include "tools/mapeditor/store/MapEditorTables.h"
#include "tools/mapeditor/view/MainUI_MapEdit_View.h"
#include "widgets/screen/ScreenLayout.h"

namespace {

using P = PanelLayout;

// The six panels share this position and size and so lie on top of each other, which works because
// ShowEdit leaves at most one of them active.
constexpr engine::Vector2 PanelPosition{700.0f, -48.0f};
constexpr engine::Vector2 PanelSize{480.0f, 940.0f};
constexpr float RowWidth = 450.0f;
constexpr float RowHeight = 40.0f;
// With rows 40 high, a step of 52 leaves a gap of 12 between neighbours.
constexpr float RowStep = 52.0f;
constexpr float Top = 378.0f;

// Row 0 sits at 378 and each further row 52 lower, so row 13, the last of the area panel, is at
// 378 - 676 = -298. Its lower edge is then -318, above the Add and Remove buttons, whose upper
// edge is -410 + 28 = -382. A row 14 would end at -370 and still fit; a row 15 would run into the
// buttons.
float RowY(int row) {
    return Top - RowStep * static_cast<float>(row);
}

// The defaults cover -10 to 210 in a row that reaches from -225 to 225, leaving the left part for
// the caption. The other row controls keep to about the same column.
engine::ui::InputField& Field(engine::GameObject& row, const std::string& name, float x = 100.0f,
                              float width = 220.0f) {
    return P::InputField(row, name, {x, 0.0f}, {width, RowHeight});
}

// Two fields side by side (X and Y, width and height).
void Pair(engine::GameObject& row, const std::string& first, const std::string& second,
          engine::ObjRef<engine::ui::InputField>& a, engine::ObjRef<engine::ui::InputField>& b) {
    // Centres 44 and 156 with width 106 cover -9 to 97 and 103 to 209, so the pair fills the
    // column of one default field with a gap of 6 in between.
    a = Field(row, first, 44.0f, 106.0f);
    b = Field(row, second, 156.0f, 106.0f);
}

// Width comes before x here, the reverse of Field. Both are floats, so swapped arguments would
// compile: Choice(row, name, 150, 65) means 150 wide, centred at 65.
engine::ui::Dropdown& Choice(engine::GameObject& row, const std::string& name, float width = 220.0f,
                             float x = 100.0f) {
    return P::Dropdown(row, name, {x, 0.0f}, {width, RowHeight});
}

// The builders are free functions and reach this helper; inside the class, the unqualified name
// Panel finds the member function that looks a panel up by kind.
engine::GameObject& Panel(engine::GameObject& root, const std::string& name, const std::string& titleKey) {
    return P::TitledPanel(root, name, PanelPosition, PanelSize, titleKey);
}

// Takes the two references instead of a group, so it serves group types that share no common
// declaration of these buttons. The position is fixed and does not follow the number of rows: the
// buttons cover -210 to -10 and 10 to 210.
void AddRemove(engine::GameObject& panel, engine::ObjRef<engine::ui::Button>& add,
               engine::ObjRef<engine::ui::Button>& remove) {
    add = P::Button(panel, "ButtonAdd", {-110.0f, -410.0f}, {200.0f, 56.0f}, P::Confirm, "Add");
    remove = P::Button(panel, "ButtonRemove", {110.0f, -410.0f}, {200.0f, 56.0f}, P::Danger, "Remove");
}

// The tallest panel, with rows 0 to 13. Row numbers are written out, so a row inserted in the
// middle means renumbering those below it, here as in the other builders.
Element_MapEdit_AreaGroup& BuildArea(engine::GameObject& root) {
    engine::GameObject& panel = Panel(root, "ElementAreaGroup", "Panel_Area");
    auto& group = panel.AddComponent<Element_MapEdit_AreaGroup>();
    group.InputFieldID = Field(P::Row(panel, "RowID", RowY(0), RowWidth, "Field_ID"), "InputFieldID");
    group.InputFieldName = Field(P::Row(panel, "RowName", RowY(1), RowWidth, "Field_Name"), "InputFieldName");
    Pair(P::Row(panel, "RowPos", RowY(2), RowWidth, "Field_Pos"), "InputFieldPosX", "InputFieldPosY",
         group.InputFieldPosX, group.InputFieldPosY);
    Pair(P::Row(panel, "RowSize", RowY(3), RowWidth, "Field_Size"), "InputFieldSizeX", "InputFieldSizeY",
         group.InputFieldSizeX, group.InputFieldSizeY);
    group.DropdownAreaRank =
        Choice(P::Row(panel, "RowRank", RowY(4), RowWidth, "Field_Rank"), "DropDownAreaRank");
    engine::ui::Dropdown& points = Choice(
        P::Row(panel, "RowSearchPoint", RowY(5), RowWidth, "Field_SearchPoint"), "DropDownSearchPointID");
    points.SetItemHeight(28.0f);
    group.DropdownSearchPointID = points;
    // The ids are read when this builder runs, so the search-point table has to be available by
    // then. Entries keep the order of ListID().
    for (int id : MapEditorTables::SearchPoints().ListID())
        group.SearchPointEntries.push_back(std::to_string(id));
    engine::GameObject& candidates =
        P::Row(panel, "RowNeedAreaCandidates", RowY(6), RowWidth, "Field_NeedAreaAdd");
    // The dropdown is narrowed to make room for a button in the same row: it covers -10 to 140 and
    // the button 154 to 210. The row of needed areas below uses the same split.
    group.DropdownNeedAreaIDList = Choice(candidates, "DropDownNeedAreaIDList", 150.0f, 65.0f);
    group.ButtonAddNeedAreaID =
        P::Button(candidates, "ButtonAddNeedAreaID", {182.0f, 0.0f}, {56.0f, RowHeight}, P::Confirm, "Plus");
    engine::GameObject& needs = P::Row(panel, "RowNeedAreas", RowY(7), RowWidth, "Field_NeedAreas");
    group.DropdownNeedAreaID = Choice(needs, "DropDownNeedAreaID", 150.0f, 65.0f);
    group.ButtonRemoveNeedAreaID =
        P::Button(needs, "ButtonRemoveNeedAreaID", {182.0f, 0.0f}, {56.0f, RowHeight}, P::Danger, "Minus");
    group.ButtonEditUnlockItem =
        P::Button(P::Row(panel, "RowUnlockItems", RowY(8), RowWidth, "Field_UnlockItems"),
                  "ButtonEditUnlockItem", {100.0f, 0.0f}, {220.0f, RowHeight}, P::Accent, "EditUnlockItems");
    engine::GameObject& time = P::Row(panel, "RowUnlockTime", RowY(9), RowWidth, "Field_UnlockTime");
    // Three fields of width 70, spaced 73 apart, cover -8 to 208 and so stay within the usual
    // column.
    group.InputFieldUnlockTimeDay = Field(time, "InputFieldUnlockTimeDay", 27.0f, 70.0f);
    group.InputFieldUnlockTimeHour = Field(time, "InputFieldUnlockTimeHour", 100.0f, 70.0f);
    group.InputFieldUnlockTimeMinute = Field(time, "InputFieldUnlockTimeMinute", 173.0f, 70.0f);
    group.InputFieldExp = Field(P::Row(panel, "RowExp", RowY(10), RowWidth, "Field_Exp"), "InputFieldExp");
    group.InputFieldCostStamina = Field(
        P::Row(panel, "RowCostStamina", RowY(11), RowWidth, "Field_CostStamina"), "InputFieldCostStamina");
    group.InputFieldUnlockLevel = Field(
        P::Row(panel, "RowUnlockLevel", RowY(12), RowWidth, "Field_UnlockLevel"), "InputFieldUnlockLevel");
    group.ButtonEditRandomChooseEvent = P::Button(
        P::Row(panel, "RowRandomEvents", RowY(13), RowWidth, "Field_RandomEvents"),
        "ButtonEditRandomChooseEvent", {100.0f, 0.0f}, {220.0f, RowHeight}, P::Accent, "EditEvents");
    AddRemove(panel, group.ButtonAdd, group.ButtonRemove);
    return group;
}

// Uses rows 0 to 4 for controls and row 5 for a note.
Element_MapEdit_BuildingGroup& BuildBuilding(engine::GameObject& root) {
    engine::GameObject& panel = Panel(root, "ElementBuildingGroup", "Panel_Building");
    auto& group = panel.AddComponent<Element_MapEdit_BuildingGroup>();
    group.InputFieldID = Field(P::Row(panel, "RowID", RowY(0), RowWidth, "Field_ID"), "InputFieldID");
    Pair(P::Row(panel, "RowPos", RowY(1), RowWidth, "Field_Pos"), "InputFieldPosX", "InputFieldPosY",
         group.InputFieldPosX, group.InputFieldPosY);
    group.DropdownBuildingType =
        Choice(P::Row(panel, "RowType", RowY(2), RowWidth, "Field_BuildingType"), "DropDownBuildingType");
    group.DropdownBuildingStyle =
        Choice(P::Row(panel, "RowStyle", RowY(3), RowWidth, "Field_BuildingStyle"), "DropDownBuildingStyle");
    group.DropdownBuildingLevel =
        Choice(P::Row(panel, "RowLevel", RowY(4), RowWidth, "Field_BuildingLevel"), "DropDownBuildingLevel");
    // A plain label across the full row width, not a captioned row; no reference is kept because
    // the group has nothing to read from it.
    P::Label(panel, "TextLevelNote", {0.0f, RowY(5)}, {RowWidth, RowHeight}, "LevelPreviewNote", true);
    AddRemove(panel, group.ButtonAdd, group.ButtonRemove);
    return group;
}

// Has to fill in each reference that Element_MapEdit_HuntAreaGroup::Awake connects. One left out
// raises no error there; the control would simply do nothing.
Element_MapEdit_HuntAreaGroup& BuildHuntArea(engine::GameObject& root) {
    engine::GameObject& panel = Panel(root, "ElementHuntAreaGroup", "Panel_HuntArea");
    auto& group = panel.AddComponent<Element_MapEdit_HuntAreaGroup>();
    group.InputFieldID = Field(P::Row(panel, "RowID", RowY(0), RowWidth, "Field_ID"), "InputFieldID");
    Pair(P::Row(panel, "RowPos", RowY(1), RowWidth, "Field_Pos"), "InputFieldPosX", "InputFieldPosY",
         group.InputFieldPosX, group.InputFieldPosY);
    group.InputFieldDefaultMissionCount =
        Field(P::Row(panel, "RowMissions", RowY(2), RowWidth, "Field_MissionCount"),
              "InputFieldDefaultMissionCount");
    group.DropdownAdvantageAttribute = Choice(
        P::Row(panel, "RowAttribute", RowY(3), RowWidth, "Field_Attribute"), "DropDownAdvantageAttribute");
    group.InputFieldCostStamina = Field(
        P::Row(panel, "RowCostStamina", RowY(4), RowWidth, "Field_CostStamina"), "InputFieldCostStamina");
    group.DropdownIcon = Choice(P::Row(panel, "RowIcon", RowY(5), RowWidth, "Field_Icon"), "DropDownIcon");
    group.ToggleHide = P::Toggle(P::Row(panel, "RowHide", RowY(6), RowWidth, "Field_Hide"), "ToggleHide",
                                 {100.0f, 0.0f}, 220.0f, "HideOnMap");
    group.ButtonEditSearchPointPool =
        P::Button(P::Row(panel, "RowPool", RowY(7), RowWidth, "Field_SearchPointPool"),
                  "ButtonEditSearchPointPool", {100.0f, 0.0f}, {220.0f, RowHeight}, P::Accent, "EditPool");
    group.ButtonEditChooseEventPool =
        P::Button(P::Row(panel, "RowEvents", RowY(8), RowWidth, "Field_ChooseEvents"),
                  "ButtonEditChooseEventPool", {100.0f, 0.0f}, {220.0f, RowHeight}, P::Accent, "EditEvents");
    AddRemove(panel, group.ButtonAdd, group.ButtonRemove);
    return group;
}

// Shared by the three point panels, which differ only in names, captions and what their list
// holds. Group must offer InputFieldID, InputFieldPosX, InputFieldPosY, DropdownList, ButtonAdd
// and ButtonRemove, which is checked when the template is instantiated, and must convert to
// MapEditPanel for the array in RegisterTemplate.
template <typename Group>
Group& BuildPoint(engine::GameObject& root, const std::string& name, const std::string& titleKey,
                  const std::string& listKey, const std::string& listName) {
    engine::GameObject& panel = Panel(root, name, titleKey);
    auto& group = panel.AddComponent<Group>();
    group.InputFieldID = Field(P::Row(panel, "RowID", RowY(0), RowWidth, "Field_ID"), "InputFieldID");
    Pair(P::Row(panel, "RowPos", RowY(1), RowWidth, "Field_Pos"), "InputFieldPosX", "InputFieldPosY",
         group.InputFieldPosX, group.InputFieldPosY);
    group.DropdownList = Choice(P::Row(panel, "RowList", RowY(2), RowWidth, listKey), listName);
    AddRemove(panel, group.ButtonAdd, group.ButtonRemove);
    return group;
}

}  // namespace

// Returns null when the slot holds no panel, so callers test the result as Bind does. The kind's
// index is used without a range check.
MapEditPanel* MainUI_MapEdit_Edit::Panel(eMapEditKind kind) const {
    return Panels[static_cast<size_t>(KindIndex(kind))].Get();
}

// The cast is unchecked and is right only because RegisterTemplate puts the matching builder's
// panel in this kind's slot. An empty slot stays null through the cast. The five accessors below
// rely on the same pairing.
Element_MapEdit_AreaGroup* MainUI_MapEdit_Edit::ElementAreaGroup() const {
    return static_cast<Element_MapEdit_AreaGroup*>(Panel(eMapEditKind::Area));
}

Element_MapEdit_BuildingGroup* MainUI_MapEdit_Edit::ElementBuildingGroup() const {
    return static_cast<Element_MapEdit_BuildingGroup*>(Panel(eMapEditKind::Building));
}

Element_MapEdit_HuntAreaGroup* MainUI_MapEdit_Edit::ElementHuntAreaGroup() const {
    return static_cast<Element_MapEdit_HuntAreaGroup*>(Panel(eMapEditKind::HuntArea));
}

Element_MapEdit_DramaPointGroup* MainUI_MapEdit_Edit::ElementDramaPointGroup() const {
    return static_cast<Element_MapEdit_DramaPointGroup*>(Panel(eMapEditKind::DramaPoint));
}

Element_MapEdit_AreaPointGroup* MainUI_MapEdit_Edit::ElementAreaPointGroup() const {
    return static_cast<Element_MapEdit_AreaPointGroup*>(Panel(eMapEditKind::AreaPoint));
}

Element_MapEdit_GameTaskPointGroup* MainUI_MapEdit_Edit::ElementGameTaskPointGroup() const {
    return static_cast<Element_MapEdit_GameTaskPointGroup*>(Panel(eMapEditKind::GameTaskPoint));
}

void MainUI_MapEdit_Edit::ShowEdit(int selectIndex) {
    // Sets the state of each container both ways, so the result does not depend on which panel was
    // showing. An index such as -1 matches none and hides them all.
    for (size_t i = 0; i < Containers.size(); ++i) {
        if (engine::GameObject* container = Containers[i].Get())
            container->SetActive(static_cast<int>(i) == selectIndex);
    }
    // Comes after the loop so that an index out of range still hides the panels, and before the
    // lookup so that it never indexes AllMapEditKinds.
    if (selectIndex < 0 || selectIndex >= MapEditKindCount)
        return;
    // The view is optional here: without it, or without a layer for the kind, the panel switch
    // above still stands.
    if (MainUI_MapEdit_View* view = PanelViews::View()) {
        if (engine::RectTransform* layer = view->Layer(AllMapEditKinds[static_cast<size_t>(selectIndex)]))
            layer->GetGameObject().SetAsLastSibling();
    }
}

// Does not show the panel; a hidden one can be bound, and ShowEdit alone decides which is visible.
// Without a panel for the kind the call does nothing.
void MainUI_MapEdit_Edit::Bind(eMapEditKind kind, int id) {
    if (MapEditPanel* panel = Panel(kind))
        panel->SetData(id);
}

void MainUI_MapEdit_Edit::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::MainUI)), TemplateName, [](engine::GameObject& root) {
            ScreenLayout::Stretch(root);
            auto& host = root.AddComponent<MainUI_MapEdit_Edit>();
            // The order must follow the kind indexes. The compiler cannot catch a mix-up, as each
            // entry is reduced to MapEditPanel*; swapping two would make Bind fill the wrong panel
            // and the typed accessors cast to the wrong class. A new kind needs an entry too, or
            // the last slot would be null and the loop below would dereference it.
            std::array<MapEditPanel*, MapEditKindCount> panels{
                &BuildArea(root),
                &BuildBuilding(root),
                &BuildHuntArea(root),
                &BuildPoint<Element_MapEdit_DramaPointGroup>(
                    root, "ElementDramaPointGroup", "Panel_DramaPoint", "Field_Dialogue", "DropDownDailogue"),
                &BuildPoint<Element_MapEdit_AreaPointGroup>(root, "ElementAreaPointGroup", "Panel_AreaPoint",
                                                            "Field_AreaPointType", "DropDownAreaPointType"),
                &BuildPoint<Element_MapEdit_GameTaskPointGroup>(root, "ElementGameTaskPointGroup",
                                                                "Panel_GameTaskPoint", "Field_GameTask",
                                                                "DropDownGameTaskID"),
            };
            // Both arrays are filled from the same index, since Bind works through Panels and
            // ShowEdit through Containers. A container is the panel's own game object.
            for (size_t i = 0; i < panels.size(); ++i) {
                host.Panels[i] = panels[i];
                host.Containers[i] = &panels[i]->GetGameObject();
                // The area panel shows until the first edit mode is applied.
                panels[i]->GetGameObject().SetActive(i == 0);
            }
        });
}
