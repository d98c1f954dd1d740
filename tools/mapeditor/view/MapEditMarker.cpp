/*
 * Handles a marker's pointer input and keeps it in step with the document. Positions pass through
 * three spaces: screen pixels from events, map units in the records and canvas units for the
 * anchored position. A drag moves only the anchored position; the drop converts it to map units
 * and stores it, after which the per-frame step reads it back from the document.
 */
#include "tools/mapeditor/view/MapEditMarker.h"

#include "engine/core/GameObject.h"
#include "tools/mapeditor/panels/MainUI_MapEdit_Edit.h"
#include "tools/mapeditor/panels/MainUI_MapEdit_MapBase.h"
#include "tools/mapeditor/scene/EditorPointer.h"
#include "tools/mapeditor/scene/MapEditorMainSystem.h"
#include "tools/mapeditor/view/MainUI_MapEdit_View.h"
#include "ui/station/UIStation.h"

namespace {

engine::RectTransform* Canvas() {
    UIStation* station = UIStation::ExistingInstance();
    return station != nullptr ? station->RectTransformMainUI() : nullptr;
}

MapEditorMainSystem* Controller() {
    return MapEditorMainSystem::ExistingInstance();
}

}  // namespace

void MapEditMarker::SetData(int id) {
    // The id comes first, since DataChange looks the record up by it.
    ID = id;
    DataChange();
}

engine::RectTransform& MapEditMarker::RectTransformThis() const {
    return *GetGameObject().GetRectTransform();
}

engine::Vector2 MapEditMarker::WorldToCanvas(engine::Vector2 world) {
    engine::RectTransform* canvas = Canvas();
    return canvas != nullptr ? UIStation::WorldToUI(*canvas, {world.x, world.y, 0.0f}) : world;
}

engine::Vector2 MapEditMarker::CanvasToWorld(engine::Vector2 canvasPosition) const {
    engine::RectTransform* canvas = Canvas();
    if (canvas == nullptr)
        return canvasPosition;
    const engine::Vector3 world = UIStation::UIToWorld(*canvas, {canvasPosition.x, canvasPosition.y, 0.0f});
    return {world.x, world.y};
}

engine::Vector2 MapEditMarker::ScreenToCanvas(engine::Vector2 screen) {
    MapEditorMainSystem* controller = Controller();
    if (controller == nullptr)
        return screen;
    // There is no direct step from screen to canvas, so the point goes through the map position
    // under it.
    const engine::Vector3 world = controller->ScreenToWorldPos(screen);
    return WorldToCanvas({world.x, world.y});
}

void MapEditMarker::SetIsSelect(bool select) {
    isSelect_ = select;
    ApplySelectLook(select);
}

void MapEditMarker::SaveData() {
    StorePos(CanvasToWorld(RectTransformThis().AnchoredPosition()));
}

void MapEditMarker::OnPointerDown(engine::ui::PointerEventData& event) {
    OnDownPos = event.position;
}

void MapEditMarker::OnPointerUp(engine::ui::PointerEventData& event) {
    // A press at (100, 100) released at (118, 124) is exactly 30 pixels away and no longer counts
    // as a click.
    if (engine::Vector2::Distance(OnDownPos, event.position) >= ClickRangeCheck)
        return;
    UIStation* station = UIStation::ExistingInstance();
    if (station == nullptr || !GetGameObject().ActiveInHierarchy())
        return;
    auto* toolbar = station->FindMainUI<MainUI_MapEdit_MapBase>();
    if (toolbar == nullptr || toolbar->NowEditMode() != KindIndex(Kind()))
        return;
    // The element may have gone since the marker was drawn.
    if (!RecordPos())
        return;
    // Both values are copied first, so the panel and the view get the same element whatever Bind
    // does to this marker.
    const int id = ID;
    const eMapEditKind kind = Kind();
    if (auto* host = station->FindMainUI<MainUI_MapEdit_Edit>())
        host->Bind(kind, id);
    if (auto* view = station->FindMainUI<MainUI_MapEdit_View>())
        view->Select(kind, id);
}

void MapEditMarker::OnBeginDrag(engine::ui::PointerEventData& event) {
    if (!IsSelect())
        return;
    // Keeps the grab offset so the marker does not jump to the pointer. Grabbed at (210, 90) while
    // at (200, 100), the offset is (10, -10); a pointer at (260, 90) then puts it at (250, 100).
    DragSpace = ScreenToCanvas(event.position) - RectTransformThis().AnchoredPosition();
    IsDrag = true;
    EditorPointer::Confine(true);
}

void MapEditMarker::OnDrag(engine::ui::PointerEventData& event) {
    if (!IsSelect() || !IsDrag)
        return;
    RectTransformThis().SetAnchoredPosition(ScreenToCanvas(event.position) - DragSpace);
}

void MapEditMarker::OnEndDrag(engine::ui::PointerEventData&) {
    if (!IsSelect() || !IsDrag)
        return;
    IsDrag = false;
    EditorPointer::Confine(false);
    SaveData();
}

void MapEditMarker::FollowDocument() {
    // During a drag the pointer owns the position, but the scale below still follows the zoom.
    if (!IsDrag) {
        if (std::optional<engine::Vector2> pos = RecordPos())
            RectTransformThis().SetAnchoredPosition(WorldToCanvas(*pos));
    }
    const float scale = Controller() != nullptr ? Controller()->ScaleRatioReverse() : 1.0f;
    RectTransformThis().SetLocalScale({scale, scale, scale});
}

void MapEditMarker::Update() {
    FollowDocument();
}
