/*
 * Ties a panel to one element of one document and keeps its controls in step with the store. Store
 * events only set a dirty flag; LateUpdate clears it, drops a binding that no longer holds and
 * calls the subclass's Refresh, so several changes in one frame cost a single refill there.
 */
#include "tools/mapeditor/panels/MapEditPanel.h"

#include <utility>

#include "tools/mapeditor/popups/PopupUI_MapEditor_Tips.h"

void MapEditPanel::SetData(int id) {
    ID = id;
    bound_ = true;
    document_ = MapDataEditorSystem::DocumentSerial();
    dirty_ = false;
    Refresh();
}

// The serial is compared as well as the id, because another document can hold an element with the
// same id.
bool MapEditPanel::Bound() const {
    return bound_ && document_ == MapDataEditorSystem::DocumentSerial() && Holds(ID);
}

void MapEditPanel::Unbind() {
    bound_ = false;
    ClearFields();
}

void MapEditPanel::Awake() {
    connections_.emplace_back(
        MapDataEditorSystem::OnKindChange(Kind()).Connect([this] { dirty_ = true; }, Lifetime()));
    // Another document: nothing of the old one stays bound.
    connections_.emplace_back(MapDataEditorSystem::OnMapDataChange().Connect(
        [this] {
            if (bound_ && !Bound())
                Unbind();
            dirty_ = true;
        },
        Lifetime()));
}

void MapEditPanel::OnEnable() {
    Refresh();
}

void MapEditPanel::LateUpdate() {
    if (!dirty_)
        return;
    // Cleared before Refresh, so a change raised during the refill still leads to another one.
    dirty_ = false;
    if (bound_ && !Bound())
        Unbind();
    Refresh();
}

void MapEditPanel::Tip(std::string text) {
    PopupUI_MapEditor_Tips::ShowTips(std::move(text));
}

void MapEditPanel::Show(engine::ui::InputField* field, const std::string& text) {
    if (field != nullptr && !field->IsFocused())
        field->SetTextWithoutNotify(text);
}

void MapEditPanel::Show(engine::ui::Dropdown* dropdown, const std::vector<std::string>& options, int value) {
    if (dropdown == nullptr)
        return;
    if (dropdown->Options() != options) {
        dropdown->ClearOptions();
        dropdown->AddOptions(options);
    }
    dropdown->SetValueWithoutNotify(value);
}
