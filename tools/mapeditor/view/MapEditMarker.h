#pragma once

#include <optional>

#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/PointerHandlers.h"
#include "tools/mapeditor/store/MapDataEditorSystem.h"
#include "tools/mapeditor/store/eMapEditKind.h"

// What every marker of the map view does with the pointer: a press and a release less than
// ClickRangeCheck screen pixels apart in the kind's edit mode hand the marker's element to the kind's
// edit panel and select the marker; a selected marker can be dragged, and its drop writes the new map
// position through the store; every frame a marker that is not dragged takes its place from the
// document and scales with the zoom. The marker's anchored position is its canvas position.
class MapEditMarker : public engine::Behaviour,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler,
                      public engine::ui::IBeginDragHandler,
                      public engine::ui::IDragHandler,
                      public engine::ui::IEndDragHandler {
public:
    static constexpr float ClickRangeCheck = 30.0f;

    // The element id; the key of the element in the store's table of its kind.
    int ID = 0;
    bool IsDrag = false;
    engine::Vector2 OnDownPos;
    engine::Vector2 DragSpace;

    virtual eMapEditKind Kind() const = 0;
    // Binds the marker to element `id` and redraws it (the view's layer rebuild).
    void SetData(int id);
    // Reloads the element and redraws the marker.
    virtual void DataChange() = 0;
    // Writes the marker's place back into the element and stores it.
    virtual void SaveData();

    bool IsSelect() const { return isSelect_; }
    void SetIsSelect(bool select);

    engine::RectTransform& RectTransformThis() const;
    // The marker's canvas position (its anchored position) in map units, and back.
    engine::Vector2 CanvasToWorld(engine::Vector2 canvas) const;
    static engine::Vector2 WorldToCanvas(engine::Vector2 world);
    // The canvas point under a screen point (pointer events give screen pixels).
    static engine::Vector2 ScreenToCanvas(engine::Vector2 screen);

    void OnPointerDown(engine::ui::PointerEventData& event) override;
    void OnPointerUp(engine::ui::PointerEventData& event) override;
    void OnBeginDrag(engine::ui::PointerEventData& event) override;
    void OnDrag(engine::ui::PointerEventData& event) override;
    void OnEndDrag(engine::ui::PointerEventData& event) override;

    // The per-frame step, also run by the view right after a rebuild.
    void FollowDocument();

protected:
    void Update() override;
    // The element's position, or nothing when the document no longer holds it.
    virtual std::optional<engine::Vector2> RecordPos() const = 0;
    // Stores the element with its position changed; false when the document no longer holds it.
    virtual bool StorePos(engine::Vector2 pos) = 0;
    virtual void ApplySelectLook(bool select) = 0;

private:
    bool isSelect_ = false;
};

// The parts of a marker that depend only on its record type.
template <typename Record>
class MapEditMarkerOf : public MapEditMarker {
public:
    eMapEditKind Kind() const override { return MapEditRecordKind<Record>::Kind; }
    // The document's own record, or null.
    Record* Setting() const { return MapDataEditorSystem::Find<Record>(ID); }

protected:
    std::optional<engine::Vector2> RecordPos() const override {
        if (const Record* record = Setting())
            return record->Pos;
        return std::nullopt;
    }
    bool StorePos(engine::Vector2 pos) override {
        Record* record = Setting();
        if (record == nullptr)
            return false;
        Record changed = *record;
        changed.Pos = pos;
        MapDataEditorSystem::Set(ID, changed);
        return true;
    }
};
