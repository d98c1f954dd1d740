#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "tools/mapeditor/store/MapDataEditorSystem.h"
#include "tools/mapeditor/store/MapEditorParse.h"
#include "tools/mapeditor/store/MapEditorTexts.h"
#include "tools/mapeditor/store/eMapEditKind.h"

// What every edit panel shares: it is bound to at most one element of its kind, by id (a marker click
// through the edit panel host, or the panel's own add); it refills its controls from the store at the
// end of every frame in which its kind changed, without running their handlers; a handler without a
// bound element does nothing; a removal or another document unbinds it.
class MapEditPanel : public engine::Behaviour {
public:
    int ID = 0;

    virtual eMapEditKind Kind() const = 0;
    // Binds the panel to element `id` and refills it.
    void SetData(int id);
    // Bound to an element the document holds.
    bool Bound() const;
    void Unbind();
    // Refills the controls from the bound element (clears them when unbound).
    virtual void Refresh() = 0;

    // Refresh requests made since the last refill (coalesced per frame).
    bool RefreshPending() const { return dirty_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    virtual bool Holds(int id) const = 0;
    virtual void ClearFields() {}

    static void Tip(std::string text);
    // A field's text; empty without the field.
    static std::string TextOf(const engine::ObjRef<engine::ui::InputField>& field) {
        return field ? field->GetText() : std::string();
    }
    // Sets a field's text without its handlers, unless the author is typing in it.
    static void Show(engine::ui::InputField* field, const std::string& text);
    // Sets a dropdown's options and choice without its handlers.
    static void Show(engine::ui::Dropdown* dropdown, const std::vector<std::string>& options, int value);

    std::vector<engine::ScopedConnection> connections_;

private:
    bool bound_ = false;
    bool dirty_ = false;
    long long document_ = 0;
};

// The parts of a panel that depend only on its record type.
template <typename Record>
class MapEditPanelOf : public MapEditPanel {
public:
    eMapEditKind Kind() const override { return MapEditRecordKind<Record>::Kind; }
    // The bound element, or null.
    Record* Held() const { return Bound() ? MapDataEditorSystem::Find<Record>(ID) : nullptr; }

protected:
    bool Holds(int id) const override { return MapDataEditorSystem::Find<Record>(id) != nullptr; }
    // Stores the bound element changed by `change`; nothing without one.
    template <typename Change>
    bool Store(Change&& change) {
        Record* held = Held();
        if (held == nullptr)
            return false;
        Record changed = *held;
        change(changed);
        MapDataEditorSystem::Set(ID, changed);
        return true;
    }
    // Stores the position the two fields hold on the bound element; a field that holds no number
    // gets the kind's format tip instead.
    void StorePos(const engine::ObjRef<engine::ui::InputField>& xField,
                  const engine::ObjRef<engine::ui::InputField>& yField) {
        if (Held() == nullptr)
            return;
        const std::optional<float> x = MapEditorParse::Float(TextOf(xField));
        const std::optional<float> y = MapEditorParse::Float(TextOf(yField));
        if (!x || !y) {
            Tip(MapEditorTexts::PositionFormatError(Kind()));
            return;
        }
        Store([&](Record& record) { record.Pos = {*x, *y}; });
    }
};
