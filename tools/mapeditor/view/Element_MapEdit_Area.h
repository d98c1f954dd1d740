#pragma once

#include <array>
#include <vector>

#include "data/save/model/ItemValueStateData.h"
#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tools/mapeditor/store/AreaResize.h"
#include "tools/mapeditor/view/MapEditMarker.h"
#include "tools/mapeditor/view/UiLine.h"

class Element_MapEdit_Area;

// One cell under an area marker: the icon of an item the area needs and its count ("x3").
class Element_MapEdit_Area_NeedItem : public engine::Behaviour {
public:
    engine::ObjRef<engine::ui::Image> ImageItemIcon;
    engine::ObjRef<engine::ui::Text> TextItemCount;

    void SetData(const ItemValueStateData& need);
};

// A resize handle of an area marker: takes the pointer events that start on it, so a drag on it
// resizes the area instead of moving it.
class Element_MapEdit_AreaHandle : public engine::Behaviour,
                                   public engine::ui::IPointerDownHandler,
                                   public engine::ui::IPointerUpHandler,
                                   public engine::ui::IBeginDragHandler,
                                   public engine::ui::IDragHandler,
                                   public engine::ui::IEndDragHandler {
public:
    eAreaHandle Handle = eAreaHandle::Right;
    engine::ObjRef<Element_MapEdit_Area> Area;

    void OnPointerDown(engine::ui::PointerEventData&) override {}
    void OnPointerUp(engine::ui::PointerEventData&) override {}
    void OnBeginDrag(engine::ui::PointerEventData& event) override;
    void OnDrag(engine::ui::PointerEventData& event) override;
    void OnEndDrag(engine::ui::PointerEventData& event) override;
};

// An area of the layout on the map: a translucent rectangle of its size at its place, tinted by its
// rank, with its id, one cell per item it needs and, while selected, an arrow to each area it
// requires. A selected area can be moved and resized by eight handles; on the drop the rectangle is
// written back (its size never negative).
class Element_MapEdit_Area : public MapEditMarkerOf<AreaSetting> {
public:
    static constexpr const char* TemplateName = "Element_MapEdit_Area";
    static constexpr engine::Color HandleSelected{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color HandleIdle{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

    engine::ObjRef<engine::ui::Image> ImageFill;
    // Right, left, top, bottom, then corners 1 to 4.
    std::array<engine::ObjRef<Element_MapEdit_AreaHandle>, AreaHandleCount> Handles;
    std::vector<engine::ObjRef<engine::ui::Image>> ImagesDrag;
    std::vector<engine::ObjRef<UiLine>> NeedUnlockLines;
    engine::ObjRef<engine::GameObject> NeedItemContainer;
    std::vector<engine::ObjRef<Element_MapEdit_Area_NeedItem>> Element_MapEdit_Area_NeedItems;
    engine::ObjRef<engine::ui::Text> TextID;

    engine::Vector3 DragStartPos;
    engine::Vector2 DragStartAnchorPos;
    engine::Vector2 DragStartSize;

    engine::Color ColorRank_Start{1.0f, 0.0f, 0.0f, 0.5f};
    engine::Color ColorRank_R1{0.0f, 1.0f, 0.0f, 0.5f};
    engine::Color ColorRank_R2{1.0f, 1.0f, 0.0f, 0.5f};
    engine::Color ColorRank_R3{0.0f, 0.0f, 1.0f, 0.5f};
    engine::Color ColorRank_R4{1.0f, 1.0f, 1.0f, 0.5f};

    void DataChange() override;
    // Writes Pos and Size (rectangle size / 100, never negative) and stores the area.
    void SaveData() override;
    void ShowNeedItem();
    void ShowNeedUnlock();
    void CleatNeedUnlock();

    // The resize steps of the handles (only while selected).
    void OnBeginDrag_DragEdge(engine::Vector2 screen);
    void OnDrag_DragEdge(eAreaHandle handle, engine::Vector2 screen);
    void OnEndDrag_DragEdge();
    bool Resizing() const { return resizing_; }

    static void RegisterTemplate();

protected:
    void ApplySelectLook(bool select) override;

private:
    bool resizing_ = false;
};
