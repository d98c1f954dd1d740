/*
 * Connects one panel's controls to the hunting-area record whose id is in ID. Awake wires the
 * control events to handlers, Refresh copies the record into the controls, and the edit handlers
 * write a single change back through Store. Held() gives the bound record or null, and null is the
 * cue to clear the text fields or ignore an edit. Add and Remove go to the MapDataEditorSystem
 * table instead, then update the panel's binding and tell the view which marker to select.
 */
#include "tools/mapeditor/panels/Element_MapEdit_HuntAreaGroup.h"

#include "tools/artgen/island/MarkerPainter.h"
#include "tools/mapeditor/panels/PanelViews.h"
#include "tools/mapeditor/popups/PopupUI_MapEditor_ChooseEventPool.h"
#include "tools/mapeditor/popups/PopupUI_MapEditor_HuntAreaPool.h"
#include "tools/mapeditor/store/MapEditorIds.h"
#include "tools/mapeditor/store/MapEditorParse.h"
#include "tools/mapeditor/store/MapEditorTexts.h"
#include "tools/mapeditor/view/MainUI_MapEdit_View.h"

// The order carries meaning: Refresh and OnAdvantageAttributeChanged turn a position in this list
// into a stored value and back. Inserting a key in the middle would shift the caption of the
// values after it, while appending one widens the range both methods accept.
std::vector<std::string> Element_MapEdit_HuntAreaGroup::AttributeKeys() {
    return {"Attribute_Strength", "Attribute_Agile", "Attribute_Collect", "Attribute_Spirituality"};
}

// Refresh builds the icon list from this count and OnIconChanged checks against it, so the icons
// offered and the icons accepted cannot drift apart.
int Element_MapEdit_HuntAreaGroup::IconCount() {
    return MarkerPainter::HuntIconCount;
}

// The control references must be set before this runs, because an empty one is skipped and gets no
// connection. InputFieldID receives no handler here; ClickRemove reads its text when pressed.
void Element_MapEdit_HuntAreaGroup::Awake() {
    MapEditPanelOf<HuntAreaSetting>::Awake();
    // The inner lambda copies the handler pointer, since the parameter is gone by the time the
    // button is clicked. The same holds for endEdit below.
    const auto click = [this](engine::ObjRef<engine::ui::Button>& button,
                              void (Element_MapEdit_HuntAreaGroup::*handler)()) {
        if (button)
            connections_.emplace_back(
                button->OnClick().Connect([this, handler] { (this->*handler)(); }, Lifetime()));
    };
    click(ButtonAdd, &Element_MapEdit_HuntAreaGroup::ClickAdd);
    click(ButtonRemove, &Element_MapEdit_HuntAreaGroup::ClickRemove);
    click(ButtonEditSearchPointPool, &Element_MapEdit_HuntAreaGroup::ClickEditSearchPointPool);
    click(ButtonEditChooseEventPool, &Element_MapEdit_HuntAreaGroup::ClickEditChooseEventPool);
    // The text delivered by the event is dropped: the handlers read the fields themselves, which
    // lets both position fields share OnPosEndEdit.
    const auto endEdit = [this](engine::ObjRef<engine::ui::InputField>& field,
                                void (Element_MapEdit_HuntAreaGroup::*handler)()) {
        if (field)
            connections_.emplace_back(field->OnEndEdit().Connect(
                [this, handler](const std::string&) { (this->*handler)(); }, Lifetime()));
    };
    endEdit(InputFieldPosX, &Element_MapEdit_HuntAreaGroup::OnPosEndEdit);
    endEdit(InputFieldPosY, &Element_MapEdit_HuntAreaGroup::OnPosEndEdit);
    endEdit(InputFieldDefaultMissionCount, &Element_MapEdit_HuntAreaGroup::OnDefaultMissionCountEndEdit);
    endEdit(InputFieldCostStamina, &Element_MapEdit_HuntAreaGroup::OnCostStaminaEndEdit);
    if (DropdownAdvantageAttribute)
        connections_.emplace_back(DropdownAdvantageAttribute->OnValueChanged().Connect(
            [this](int index) { OnAdvantageAttributeChanged(index); }, Lifetime()));
    if (DropdownIcon)
        connections_.emplace_back(
            DropdownIcon->OnValueChanged().Connect([this](int index) { OnIconChanged(index); }, Lifetime()));
    if (ToggleHide)
        connections_.emplace_back(
            ToggleHide->OnValueChanged().Connect([this](bool hide) { OnHideChanged(hide); }, Lifetime()));
}

// Empties just the five text fields; the dropdowns and the toggle keep what they last showed.
void Element_MapEdit_HuntAreaGroup::ClearFields() {
    for (auto* field : {InputFieldID.Get(), InputFieldPosX.Get(), InputFieldPosY.Get(),
                        InputFieldDefaultMissionCount.Get(), InputFieldCostStamina.Get()})
        Show(field, "");
}

// Rebuilds both option lists on each call, because whether the extra "Unknown" entry is present
// depends on the record being shown.
void Element_MapEdit_HuntAreaGroup::Refresh() {
    const HuntAreaSetting* hunt = Held();
    if (hunt == nullptr) {
        ClearFields();
        return;
    }
    Show(InputFieldID.Get(), std::to_string(ID));
    Show(InputFieldPosX.Get(), MapEditorParse::FloatText(hunt->Pos.x));
    Show(InputFieldPosY.Get(), MapEditorParse::FloatText(hunt->Pos.y));
    Show(InputFieldDefaultMissionCount.Get(), std::to_string(hunt->DefaultMissionCount));
    Show(InputFieldCostStamina.Get(), std::to_string(hunt->CostStamina));

    std::vector<std::string> attributes;
    for (const std::string& key : AttributeKeys())
        attributes.push_back(MapEditorTexts::Get(key));
    // Stored attributes count from 1 and dropdown entries from 0. With four keys, 1 to 4 are
    // known, and a stored 3 selects entry 2.
    const int attribute = static_cast<int>(hunt->AdvantageAttribute);
    unknownAttribute_ = attribute < 1 || attribute > static_cast<int>(attributes.size());
    // A value outside the list gets its own entry at the end rather than passing for a known one:
    // a stored 7 adds a fifth entry and selects index 4. OnAdvantageAttributeChanged ignores that
    // index, so the record keeps its 7.
    if (unknownAttribute_)
        attributes.push_back(MapEditorTexts::Get("Unknown", {std::to_string(attribute)}));
    Show(DropdownAdvantageAttribute.Get(), attributes,
         unknownAttribute_ ? static_cast<int>(attributes.size()) - 1 : attribute - 1);

    std::vector<std::string> icons;
    for (int icon = 0; icon < IconCount(); ++icon)
        icons.push_back(MapEditorTexts::Get("HuntIcon_" + std::to_string(icon)));
    // Icon ids count from 0, so they serve as dropdown indexes without a shift. An id out of range
    // is handled like an unknown attribute.
    unknownIcon_ = hunt->IconID < 0 || hunt->IconID >= IconCount();
    if (unknownIcon_)
        icons.push_back(MapEditorTexts::Get("Unknown", {std::to_string(hunt->IconID)}));
    Show(DropdownIcon.Get(), icons, unknownIcon_ ? static_cast<int>(icons.size()) - 1 : hunt->IconID);
    // Set without notification, so that showing a record does not come back through OnHideChanged
    // as an edit.
    if (ToggleHide)
        ToggleHide->SetIsOnWithoutNotify(hunt->Hide);
}

// Hands over both coordinates whichever of the two fields was edited.
void Element_MapEdit_HuntAreaGroup::OnPosEndEdit() {
    StorePos(InputFieldPosX, InputFieldPosY);
}

// With nothing bound the edit is dropped before parsing, so no format tip appears. Text that does
// not parse brings up the tip and leaves the record as it was.
void Element_MapEdit_HuntAreaGroup::OnDefaultMissionCountEndEdit() {
    if (Held() == nullptr)
        return;
    const std::optional<int> count = MapEditorParse::Int(TextOf(InputFieldDefaultMissionCount));
    if (!count) {
        Tip(MapEditorTexts::Get("Tip_HuntMissionCountFormat"));
        return;
    }
    Store([&](HuntAreaSetting& hunt) { hunt.DefaultMissionCount = *count; });
}

void Element_MapEdit_HuntAreaGroup::OnCostStaminaEndEdit() {
    if (Held() == nullptr)
        return;
    const std::optional<int> cost = MapEditorParse::Int(TextOf(InputFieldCostStamina));
    if (!cost) {
        Tip(MapEditorTexts::Get("Tip_HuntCostStaminaFormat"));
        return;
    }
    Store([&](HuntAreaSetting& hunt) { hunt.CostStamina = *cost; });
}

// Reverses the shift made in Refresh: index 2 stores attribute 3. The bounds check also filters
// out the appended "Unknown" entry, which must not be stored as an attribute.
void Element_MapEdit_HuntAreaGroup::OnAdvantageAttributeChanged(int index) {
    if (index < 0 || index >= static_cast<int>(AttributeKeys().size()))
        return;
    Store([&](HuntAreaSetting& hunt) {
        hunt.AdvantageAttribute = static_cast<eCharacterAttributeType>(index + 1);
    });
}

// The index is the icon id itself; the "Unknown" entry sits at IconCount() and is rejected here.
void Element_MapEdit_HuntAreaGroup::OnIconChanged(int index) {
    if (index < 0 || index >= IconCount())
        return;
    Store([&](HuntAreaSetting& hunt) { hunt.IconID = index; });
}

void Element_MapEdit_HuntAreaGroup::OnHideChanged(bool hide) {
    Store([&](HuntAreaSetting& hunt) { hunt.Hide = hide; });
}

// The popup receives just the id, and the Held() test keeps it from opening for an id with no
// record behind it.
void Element_MapEdit_HuntAreaGroup::ClickEditSearchPointPool() {
    if (Held() != nullptr)
        PopupUI_MapEditor_HuntAreaPool::Open(ID);
}

void Element_MapEdit_HuntAreaGroup::ClickEditChooseEventPool() {
    if (Held() != nullptr)
        PopupUI_MapEditor_ChooseEventPool::Open(ID);
}

// The record goes into the table first, so the id already exists when SetData binds the panel to
// it and the view is asked to select it. Without a table nothing is added.
void Element_MapEdit_HuntAreaGroup::ClickAdd() {
    const auto* hunts = MapDataEditorSystem::Get_HuntAreaSettings();
    if (hunts == nullptr)
        return;
    const int id = MapEditorIds::FirstGap(hunts->Keys());
    HuntAreaSetting hunt;
    hunt.ID = id;
    hunt.Pos = PanelViews::ViewCentre();
    MapDataEditorSystem::Set_HuntAreaSettings(id, hunt);
    SetData(id);
    if (MainUI_MapEdit_View* view = PanelViews::View())
        view->SelectElementHuntArea(id);
}

// Removes the id typed in the field, which need not be the bound one.
void Element_MapEdit_HuntAreaGroup::ClickRemove() {
    const std::optional<int> id = MapEditorParse::Int(TextOf(InputFieldID));
    if (!id) {
        Tip(MapEditorTexts::IdFormatError(eMapEditKind::HuntArea));
        return;
    }
    if (!MapDataEditorSystem::Remove_HuntAreaSettings(*id)) {
        Tip(MapEditorTexts::NotFound(eMapEditKind::HuntArea, *id));
        return;
    }
    Tip(MapEditorTexts::Removed(eMapEditKind::HuntArea, *id));
    // Unbinds only when the bound record itself went: with 5 bound, typing 3 removes 3 and leaves
    // the panel on 5. The view is sent -1 in either case.
    if (*id == ID)
        Unbind();
    if (MainUI_MapEdit_View* view = PanelViews::View())
        view->SelectElementHuntArea(-1);
}
