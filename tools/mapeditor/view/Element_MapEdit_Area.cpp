/*
 * Draws one area of the layout as a marker and lets the user resize it. DataChange copies the
 * stored AreaSetting into the rectangle, colour, id, item cells and requirement lines, and
 * SaveData goes the other way, from the rectangle to the store. A handle forwards its drag events
 * to the marker, which keeps the state at the start of the drag, reshapes only its own rectangle
 * while the pointer moves, and stores the result when the drag ends. RegisterTemplate builds the
 * object tree that these methods rely on.
 */
#include "tools/mapeditor/view/Element_MapEdit_Area.h"

#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectDestroyer.h"
#include "engine/core/Templates.h"
#include "engine/tasks/RunOwned.h"
#include "tools/mapeditor/art/MapEditorArt.h"
#include "tools/mapeditor/scene/EditorPointer.h"
#include "tools/mapeditor/scene/MapEditorMainSystem.h"
#include "tools/mapeditor/view/ItemIcons.h"
#include "tools/mapeditor/view/MainUI_MapEdit_View.h"
#include "tools/mapeditor/view/MarkerLayout.h"
#include "ui/station/UIStation.h"
#include "widgets/screen/ScreenLayout.h"

namespace {

// Distance between the centres of neighbouring item cells; the cells are 58 wide, which leaves a
// gap of 4.
constexpr float CellPitch = 62.0f;

struct HandlePlace {
    eAreaHandle handle;
    const char* name;
    engine::Vector2 anchor;
};

// An anchor is a fraction of the marker's rectangle, with {0, 0} at the bottom left, so a knob
// stays on its edge or corner while the size changes. The order here is also the order of the
// marker's Handles.
constexpr std::array<HandlePlace, AreaHandleCount> HandlePlaces{{
    {eAreaHandle::Right, "DragLineR", {1.0f, 0.5f}},
    {eAreaHandle::Left, "DragLineL", {0.0f, 0.5f}},
    {eAreaHandle::Top, "DragLineU", {0.5f, 1.0f}},
    {eAreaHandle::Bottom, "DragLineD", {0.5f, 0.0f}},
    {eAreaHandle::Corner1, "DragPoint1", {0.0f, 1.0f}},
    {eAreaHandle::Corner2, "DragPoint2", {1.0f, 1.0f}},
    {eAreaHandle::Corner3, "DragPoint3", {0.0f, 0.0f}},
    {eAreaHandle::Corner4, "DragPoint4", {1.0f, 0.0f}},
}};

// Without a controller the screen position is used unchanged. The begin and drag steps both
// convert through here, so their difference is taken in one coordinate space.
engine::Vector3 PointerWorld(engine::Vector2 screen) {
    MapEditorMainSystem* controller = MapEditorMainSystem::ExistingInstance();
    return controller != nullptr ? controller->ScreenToWorldPos(screen)
                                 : engine::Vector3{screen.x, screen.y, 0.0f};
}

}  // namespace

void Element_MapEdit_Area_NeedItem::SetData(const ItemValueStateData& need) {
    // The icon load can finish after ShowNeedItem has destroyed this cell, so the task holds an
    // ObjRef and tests it after the wait. The need is captured by value, not as a reference into
    // the area's list.
    engine::ObjRef<Element_MapEdit_Area_NeedItem> self = this;
    engine::RunOwned(Lifetime(), [self, need]() -> engine::Task<void> {
        std::shared_ptr<const engine::Sprite> icon = co_await ItemIcons::Load(need.ID);
        if (!self)
            co_return;
        if (engine::ui::Image* image = self->ImageItemIcon.Get()) {
            image->SetSprite(icon);
            // A missing icon shows the NoPicture colour; White leaves a loaded icon untinted.
            image->SetColor(icon ? engine::Color::White() : MarkerLayout::NoPicture);
        }
        if (engine::ui::Text* count = self->TextItemCount.Get())
            count->SetText("x" + std::to_string(need.Cnt));
    }).Forget();
}

void Element_MapEdit_AreaHandle::OnBeginDrag(engine::ui::PointerEventData& event) {
    if (Area)
        Area->OnBeginDrag_DragEdge(event.position);
}

// Only this step passes Handle on, since it alone depends on which edge or corner is being pulled.
void Element_MapEdit_AreaHandle::OnDrag(engine::ui::PointerEventData& event) {
    if (Area)
        Area->OnDrag_DragEdge(Handle, event.position);
}

void Element_MapEdit_AreaHandle::OnEndDrag(engine::ui::PointerEventData&) {
    if (Area)
        Area->OnEndDrag_DragEdge();
}

void Element_MapEdit_Area::DataChange() {
    const AreaSetting* area = Setting();
    if (area == nullptr)
        return;
    if (TextID)
        TextID->SetText(std::to_string(ID));
    RectTransformThis().SetAnchoredPosition(WorldToCanvas(area->Pos));
    // One unit of Size is 100 units of the rectangle: a Size of 2 by 1.5 gives 200 by 150.
    // SaveData divides by the same 100, so the two must change together.
    RectTransformThis().SetSizeDelta(area->Size * 100.0f);
    if (engine::ui::Image* fill = ImageFill.Get()) {
        // A rank outside these cases keeps the colour the fill already has.
        switch (area->AreaRank) {
            case eAreaRank::Start:
                fill->SetColor(ColorRank_Start);
                break;
            case eAreaRank::R1:
                fill->SetColor(ColorRank_R1);
                break;
            case eAreaRank::R2:
                fill->SetColor(ColorRank_R2);
                break;
            case eAreaRank::R3:
                fill->SetColor(ColorRank_R3);
                break;
            case eAreaRank::R4:
                fill->SetColor(ColorRank_R4);
                break;
        }
    }
    ShowNeedUnlock();
    ShowNeedItem();
}

// Takes the marker's rectangle as the truth, so it must be called after the rectangle has its
// final shape. The normalised size goes back to the marker even when the area has no stored
// setting.
void Element_MapEdit_Area::SaveData() {
    const AreaMarkerRect rect =
        AreaResize::Normalised({RectTransformThis().AnchoredPosition(), RectTransformThis().SizeDelta()});
    RectTransformThis().SetSizeDelta(rect.size);
    AreaSetting* area = Setting();
    if (area == nullptr)
        return;
    // Edits a copy, so the change reaches the stored record through Set and the fields not touched
    // here keep their values.
    AreaSetting changed = *area;
    changed.Pos = CanvasToWorld(rect.anchor);
    changed.Size = rect.size / 100.0f;
    MapDataEditorSystem::Set(ID, changed);
}

// Rebuilds the cells from nothing. The old ones go before the early return, so an area whose last
// needed item was removed ends up with no cells.
void Element_MapEdit_Area::ShowNeedItem() {
    for (engine::ObjRef<Element_MapEdit_Area_NeedItem>& cell : Element_MapEdit_Area_NeedItems) {
        if (cell)
            engine::Destroy(cell->GetGameObject());
    }
    Element_MapEdit_Area_NeedItems.clear();
    const AreaSetting* area = Setting();
    engine::GameObject* container = NeedItemContainer.Get();
    // The empty case has to leave here: size() is unsigned, and size() - 1 below would wrap to a
    // huge number.
    if (area == nullptr || container == nullptr || area->NeedItems.empty())
        return;
    // Centres the row on the container: three items start at -62 and sit at -62, 0 and 62; two sit
    // at -31 and 31.
    const float first = -CellPitch * 0.5f * static_cast<float>(area->NeedItems.size() - 1);
    for (size_t i = 0; i < area->NeedItems.size(); ++i) {
        const engine::Vector2 at{first + CellPitch * static_cast<float>(i), 0.0f};
        engine::GameObject& object =
            ScreenLayout::Node(*container, "Element_MapEdit_Area_NeedItem", at, {58.0f, 70.0f});
        ScreenLayout::Box(object, "ImageBack", {0.0f, 0.0f}, {58.0f, 70.0f}, MarkerLayout::LabelBack);
        auto& icon =
            ScreenLayout::Box(object, "ImageItemIcon", {0.0f, 8.0f}, {48.0f, 48.0f}, MarkerLayout::NoPicture);
        auto& count = ScreenLayout::Label(object, "TextItemCount", {0.0f, -24.0f}, {58.0f, 22.0f}, 18,
                                          engine::Color::White());
        auto& cell = object.AddComponent<Element_MapEdit_Area_NeedItem>();
        cell.ImageItemIcon = icon;
        cell.TextItemCount = count;
        cell.SetData(area->NeedItems[i]);
        Element_MapEdit_Area_NeedItems.push_back(&cell);
    }
}

// The lines are children of the marker's parent, not of the marker, so they have to be destroyed
// through this list. A reference may already be empty.
void Element_MapEdit_Area::CleatNeedUnlock() {
    for (engine::ObjRef<UiLine>& line : NeedUnlockLines) {
        if (line)
            engine::Destroy(line->GetGameObject());
    }
    NeedUnlockLines.clear();
}

// Called on data changes and on selection changes alike. Clearing comes before the checks, so
// deselecting the marker removes its lines.
void Element_MapEdit_Area::ShowNeedUnlock() {
    CleatNeedUnlock();
    const AreaSetting* area = Setting();
    engine::GameObject* layer = GetGameObject().Parent();
    UIStation* station = UIStation::ExistingInstance();
    if (!IsSelect() || area == nullptr || layer == nullptr || station == nullptr)
        return;
    auto* view = station->FindMainUI<MainUI_MapEdit_View>();
    if (view == nullptr)
        return;
    const std::vector<Element_MapEdit_Area*> markers = view->Element_MapEdit_Areas();
    for (int id : area->NeedAreaIDList) {
        Element_MapEdit_Area* required = nullptr;
        for (Element_MapEdit_Area* marker : markers) {
            const AreaSetting* other = marker->Setting();
            // Matches on the ID in the other marker's setting. A required id without a marker, or
            // one that names this area itself, gets no line.
            if (other != nullptr && other->ID == id) {
                required = marker;
                break;
            }
        }
        if (required == nullptr || required == this)
            continue;
        engine::GameObject& object = ScreenLayout::Node(*layer, "NeedUnlockLine", {}, {});
        auto& line = object.AddComponent<UiLine>();
        line.SetColor({1.0f, 0.86f, 0.30f, 0.95f});
        line.Join(&RectTransformThis(), &required->RectTransformThis());
        NeedUnlockLines.push_back(&line);
    }
}

void Element_MapEdit_Area::ApplySelectLook(bool select) {
    for (engine::ObjRef<engine::ui::Image>& image : ImagesDrag) {
        if (image)
            image->SetColor(select ? HandleSelected : HandleIdle);
    }
    // Moves the marker behind its siblings in child order before ShowNeedUnlock adds new lines to
    // the same parent.
    if (select)
        GetGameObject().SetAsLastSibling();
    ShowNeedUnlock();
}

// Records the pointer, place and size at the start. Each later drag step works from these values
// rather than from the previous step, so rounding does not build up over a long drag.
void Element_MapEdit_Area::OnBeginDrag_DragEdge(engine::Vector2 screen) {
    if (!IsSelect())
        return;
    IsDrag = true;
    resizing_ = true;
    DragStartPos = PointerWorld(screen);
    DragStartAnchorPos = RectTransformThis().AnchoredPosition();
    DragStartSize = RectTransformThis().SizeDelta();
    EditorPointer::Confine(true);
}

void Element_MapEdit_Area::OnDrag_DragEdge(eAreaHandle handle, engine::Vector2 screen) {
    // resizing_ is set only by a begin that found the marker selected, so a drag that began
    // unselected stays without effect even if the marker is selected meanwhile.
    if (!IsSelect() || !resizing_)
        return;
    MapEditorMainSystem* controller = MapEditorMainSystem::ExistingInstance();
    // Falls back to a ratio of 1, in line with PointerWorld's unconverted coordinates when there
    // is no controller.
    const float r = controller != nullptr ? controller->ScaleRatioReverse() : 1.0f;
    const engine::Vector3 pointer = PointerWorld(screen);
    const AreaMarkerRect rect = AreaResize::Drag(handle, {DragStartAnchorPos, DragStartSize},
                                                 {DragStartPos.x, DragStartPos.y}, {pointer.x, pointer.y}, r);
    RectTransformThis().SetAnchoredPosition(rect.anchor);
    RectTransformThis().SetSizeDelta(rect.size);
}

void Element_MapEdit_Area::OnEndDrag_DragEdge() {
    if (!IsSelect() || !resizing_)
        return;
    // Stores before the flags are cleared, so code that runs during the store still sees
    // Resizing() as true.
    SaveData();
    IsDrag = false;
    resizing_ = false;
    EditorPointer::Confine(false);
}

void Element_MapEdit_Area::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::ElementUI)), TemplateName, [](engine::GameObject& root) {
            MarkerLayout::Centred(root, {200.0f, 200.0f});
            auto& fill = root.AddComponent<engine::ui::Image>();
            fill.SetSprite(MapEditorArt::Sprite("AreaFrame"));
            fill.SetType(engine::ui::Image::Type::Sliced);
            auto& marker = root.AddComponent<Element_MapEdit_Area>();
            marker.ImageFill = fill;
            marker.TextID = MarkerLayout::Badge(root, "TextID", {0.0f, 46.0f});
            marker.NeedItemContainer = &ScreenLayout::Node(root, "NeedItems", {0.0f, -10.0f}, {10.0f, 10.0f});
            // Creates the knobs in HandlePlaces order, so Handles[i] and ImagesDrag[i] belong to
            // the same knob.
            for (size_t i = 0; i < HandlePlaces.size(); ++i) {
                const HandlePlace& place = HandlePlaces[i];
                engine::ui::Image& knob =
                    MarkerLayout::Picture(root, place.name, {0.0f, 0.0f}, {34.0f, 34.0f}, "Handle");
                // The knob must be hit by the pointer itself; otherwise its handle component would
                // not receive the drag.
                knob.SetRaycastTarget(true);
                knob.SetColor(HandleIdle);
                engine::RectTransform* rect = knob.GetGameObject().GetRectTransform();
                // Equal minimum and maximum anchors pin the knob to one point without stretching
                // it, and the zero offset puts it right on that point.
                rect->SetAnchors(place.anchor, place.anchor);
                rect->SetAnchoredPosition({0.0f, 0.0f});
                auto& handle = knob.GetGameObject().AddComponent<Element_MapEdit_AreaHandle>();
                handle.Handle = place.handle;
                handle.Area = &marker;
                marker.Handles[i] = &handle;
                marker.ImagesDrag.push_back(&knob);
            }
        });
}
