/*
 * Turns the store's change events into marker rebuilds. InitSet connects the events to handlers
 * that only set dirty flags; LateUpdate flushes them, and each flagged layer goes through
 * RefreshElement to Rebuild, which returns the old markers to the pool and then awaits a new one
 * per key. The document can change during those waits, so a generation number per layer and a
 * fresh lookup per id decide whether a marker is still wanted. Markers, selection, flags and
 * generations sit in arrays indexed by KindIndex.
 */
#include "tools/mapeditor/view/MainUI_MapEdit_View.h"

#include "core/assets/eBundle.h"
#include "core/pool/PoolSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "tools/mapeditor/view/Element_MapEdit_Area.h"
#include "tools/mapeditor/view/Element_MapEdit_Building.h"
#include "tools/mapeditor/view/Element_MapEdit_PointMarkers.h"
#include "tools/mapeditor/view/Element_Mapedit_HuntArea.h"
#include "widgets/screen/ScreenLayout.h"

namespace {

// The pool is asked for the concrete marker type, and the result is handed on as the base pointer,
// so that one list type serves all kinds.
template <typename Marker>
engine::Task<MapEditMarker*> TakeMarker(eMapEditKind kind, TemplateCloneOption option) {
    Marker* marker = co_await PoolSystem::Get<Marker>(
        eBundle::ElementUI, MainUI_MapEdit_View::MarkerTemplate(kind), std::move(option));
    co_return marker;
}

// GameTaskPoint breaks out to the return after the switch, which gives the function a return on
// every path. KeysOf, Holds and MarkerTemplate follow the same pattern, so a new kind needs a case
// in each of them or it is treated as a game-task point.
engine::Task<MapEditMarker*> Take(eMapEditKind kind, TemplateCloneOption option) {
    switch (kind) {
        case eMapEditKind::Area:
            return TakeMarker<Element_MapEdit_Area>(kind, std::move(option));
        case eMapEditKind::Building:
            return TakeMarker<Element_MapEdit_Building>(kind, std::move(option));
        case eMapEditKind::HuntArea:
            return TakeMarker<Element_Mapedit_HuntArea>(kind, std::move(option));
        case eMapEditKind::DramaPoint:
            return TakeMarker<Element_MapEdit_DramaPoint>(kind, std::move(option));
        case eMapEditKind::AreaPoint:
            return TakeMarker<Element_MapEdit_AreaPoint>(kind, std::move(option));
        case eMapEditKind::GameTaskPoint:
            break;
    }
    return TakeMarker<Element_MapEdit_GameTaskPoint>(kind, std::move(option));
}

// Returns the ids by value, so Rebuild walks a snapshot that stays valid while it waits. No
// document gives an empty list, and the layer ends up empty.
std::vector<int> KeysOf(eMapEditKind kind) {
    const MapData* map = MapDataEditorSystem::Document();
    if (map == nullptr)
        return {};
    switch (kind) {
        case eMapEditKind::Area:
            return map->AreaSettings.Keys();
        case eMapEditKind::Building:
            return map->BuildingSettings.Keys();
        case eMapEditKind::HuntArea:
            return map->HuntAreaSetting.Keys();
        case eMapEditKind::DramaPoint:
            return map->DramaPointSettings.Keys();
        case eMapEditKind::AreaPoint:
            return map->AreaPointSettings.Keys();
        case eMapEditKind::GameTaskPoint:
            break;
    }
    return map->GameTaskPointSettings.Keys();
}

// Asks the store again by id, because an id from the KeysOf snapshot may have been removed since.
bool Holds(eMapEditKind kind, int id) {
    switch (kind) {
        case eMapEditKind::Area:
            return MapDataEditorSystem::Find<AreaSetting>(id) != nullptr;
        case eMapEditKind::Building:
            return MapDataEditorSystem::Find<BuildingSetting>(id) != nullptr;
        case eMapEditKind::HuntArea:
            return MapDataEditorSystem::Find<HuntAreaSetting>(id) != nullptr;
        case eMapEditKind::DramaPoint:
            return MapDataEditorSystem::Find<DramaPointSetting>(id) != nullptr;
        case eMapEditKind::AreaPoint:
            return MapDataEditorSystem::Find<AreaPointSetting>(id) != nullptr;
        case eMapEditKind::GameTaskPoint:
            break;
    }
    return MapDataEditorSystem::Find<GameTaskPointSetting>(id) != nullptr;
}

void Recover(eMapEditKind kind, MapEditMarker& marker) {
    if (kind == eMapEditKind::Area)
        static_cast<Element_MapEdit_Area&>(marker).CleatNeedUnlock();
    // A marker pooled in mid-drag would otherwise keep the flag, and FollowDocument would then not
    // move its next user to the document's position.
    marker.IsDrag = false;
    PoolSystem::Recover(eBundle::ElementUI, marker);
}

}  // namespace

const char* MainUI_MapEdit_View::MarkerTemplate(eMapEditKind kind) {
    switch (kind) {
        case eMapEditKind::Area:
            return "Element_MapEdit_Area";
        case eMapEditKind::Building:
            return "Element_MapEdit_Building";
        case eMapEditKind::HuntArea:
            return "Element_Mapedit_HuntArea";
        case eMapEditKind::DramaPoint:
            return "Element_MapEdit_DramaPoint";
        case eMapEditKind::AreaPoint:
            return "Element_MapEdit_AreaPoint";
        case eMapEditKind::GameTaskPoint:
            break;
    }
    return "Element_MapEdit_GameTaskPoint";
}

engine::RectTransform* MainUI_MapEdit_View::Layer(eMapEditKind kind) const {
    return Layers[static_cast<size_t>(KindIndex(kind))].Get();
}

const std::vector<engine::ObjRef<MapEditMarker>>& MainUI_MapEdit_View::Markers(eMapEditKind kind) const {
    return markers_[static_cast<size_t>(KindIndex(kind))];
}

MapEditMarker* MainUI_MapEdit_View::MarkerOf(eMapEditKind kind, int id) const {
    for (const engine::ObjRef<MapEditMarker>& marker : Markers(kind)) {
        if (marker && marker->ID == id)
            return marker.Get();
    }
    return nullptr;
}

std::vector<Element_MapEdit_Area*> MainUI_MapEdit_View::Element_MapEdit_Areas() const {
    std::vector<Element_MapEdit_Area*> areas;
    for (const engine::ObjRef<MapEditMarker>& marker : Markers(eMapEditKind::Area)) {
        if (marker)
            areas.push_back(static_cast<Element_MapEdit_Area*>(marker.Get()));
    }
    return areas;
}

// The id is recorded even when no marker carries it yet; the rebuild that creates the marker
// applies it at its end.
void MainUI_MapEdit_View::Select(eMapEditKind kind, int id) {
    selected_[static_cast<size_t>(KindIndex(kind))] = id;
    for (const engine::ObjRef<MapEditMarker>& marker : Markers(kind)) {
        if (marker)
            marker->SetIsSelect(marker->ID == id);
    }
}

void MainUI_MapEdit_View::ShowElement(eMapEditKind kind, bool show) {
    if (engine::RectTransform* layer = Layer(kind))
        layer->GetGameObject().SetActive(show);
}

void MainUI_MapEdit_View::ChangeBuildingLevel(int id, int buildingLevel) {
    MapEditMarker* marker = MarkerOf(eMapEditKind::Building, id);
    const BuildingSetting* building = MapDataEditorSystem::Find<BuildingSetting>(id);
    if (marker == nullptr || building == nullptr)
        return;
    // This must come before the new entry is written: after a document switch it empties the map
    // and takes over the new serial, which would otherwise wipe the entry or make
    // BuildingLevelPreview ignore it.
    ForgetStalePreviews();
    // The type is stored with the level so that a later type change can be detected.
    buildingLevels_[id] = {building->BuildingType, buildingLevel};
    static_cast<Element_MapEdit_Building*>(marker)->ChangeBuildingLevel(buildingLevel);
}

// Being const, this checks for staleness itself instead of erasing. A preview stored as type 3,
// level 2 gives 2 while the building is type 3, and 0 once it is type 4.
int MainUI_MapEdit_View::BuildingLevelPreview(int id) const {
    auto found = buildingLevels_.find(id);
    const BuildingSetting* building = MapDataEditorSystem::Find<BuildingSetting>(id);
    if (found == buildingLevels_.end() || building == nullptr ||
        found->second.type != building->BuildingType ||
        previewDocument_ != MapDataEditorSystem::DocumentSerial())
        return 0;
    return found->second.level;
}

void MainUI_MapEdit_View::ForgetStalePreviews() {
    // Ids can repeat between documents, so a new serial drops all previews, even those whose id
    // and type would match.
    if (previewDocument_ != MapDataEditorSystem::DocumentSerial()) {
        buildingLevels_.clear();
        previewDocument_ = MapDataEditorSystem::DocumentSerial();
    }
    std::erase_if(buildingLevels_, [](const auto& entry) {
        const BuildingSetting* building = MapDataEditorSystem::Find<BuildingSetting>(entry.first);
        return building == nullptr || building->BuildingType != entry.second.type;
    });
}

void MainUI_MapEdit_View::OnKindChange(eMapEditKind kind) {
    dirty_[static_cast<size_t>(KindIndex(kind))] = true;
}

void MainUI_MapEdit_View::OnMapDataChange() {
    dirty_.fill(true);
}

bool MainUI_MapEdit_View::RebuildPending() const {
    for (bool dirty : dirty_) {
        if (dirty)
            return true;
    }
    return false;
}

void MainUI_MapEdit_View::FlushRebuilds() {
    for (eMapEditKind kind : AllMapEditKinds) {
        bool& dirty = dirty_[static_cast<size_t>(KindIndex(kind))];
        if (!dirty)
            continue;
        // The flag is cleared before the rebuild starts, so a change announced while it runs marks
        // the layer again instead of being lost.
        dirty = false;
        // The task is not awaited, so rebuilds of several layers can be under way together.
        RefreshElement(kind).Forget();
    }
}

void MainUI_MapEdit_View::LateUpdate() {
    FlushRebuilds();
}

engine::Task<void> MainUI_MapEdit_View::RefreshElement(eMapEditKind kind) {
    // Raising the number outdates the layer's earlier rebuild: if number 5 is waiting for a
    // marker, this call makes 6, and 5 stops when it resumes and finds the mismatch.
    const long long generation = ++generation_[static_cast<size_t>(KindIndex(kind))];
    ++rebuilds_;
    return Rebuild(kind, generation);
}

engine::Task<void> MainUI_MapEdit_View::Rebuild(eMapEditKind kind, long long generation) {
    const size_t index = static_cast<size_t>(KindIndex(kind));
    std::vector<engine::ObjRef<MapEditMarker>>& list = markers_[index];
    for (engine::ObjRef<MapEditMarker>& marker : list) {
        if (marker)
            Recover(kind, *marker);
    }
    // The list is emptied before the first wait. A later rebuild therefore finds here just the
    // markers its predecessor had already placed, and returns them to the pool.
    list.clear();
    if (kind == eMapEditKind::Building)
        ForgetStalePreviews();
    engine::RectTransform* layer = Layer(kind);
    TemplateCloneOption option;
    option.Parent = layer != nullptr ? &layer->GetGameObject().GetTransform() : nullptr;
    for (int id : KeysOf(kind)) {
        MapEditMarker* marker = co_await Take(kind, option);
        // A later rebuild of this layer took over, or the element went while the marker was made.
        if (generation != generation_[index] || !Holds(kind, id)) {
            // This marker is not in the list yet, so no other rebuild would return it to the pool.
            Recover(kind, *marker);
            // A superseded rebuild must stop, since the list now belongs to the later one. If only
            // the element is gone, the loop goes on with the next id.
            if (generation != generation_[index])
                co_return;
            continue;
        }
        // The level is set before SetData because SetData triggers the redraw.
        if (kind == eMapEditKind::Building)
            static_cast<Element_MapEdit_Building*>(marker)->BuildingLevel = BuildingLevelPreview(id);
        marker->SetData(id);
        // Applies the zoom scale at once rather than at the marker's next Update.
        marker->FollowDocument();
        list.push_back(marker);
    }
    // Only the rebuild that is still current gets here. Pooled markers may carry a selection from
    // earlier use, and this sets the state of each one anew.
    Select(kind, selected_[index]);
}

void MainUI_MapEdit_View::InitSet() {
    connections_.emplace_back(
        MapDataEditorSystem::OnMapDataChange().Connect([this] { OnMapDataChange(); }, Lifetime()));
    // The kind is captured by value, as the loop variable is gone by the time the event fires.
    for (eMapEditKind kind : AllMapEditKinds)
        connections_.emplace_back(MapDataEditorSystem::OnKindChange(kind).Connect(
            [this, kind] { OnKindChange(kind); }, Lifetime()));
}

void MainUI_MapEdit_View::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::MainUI)), TemplateName, [](engine::GameObject& root) {
            ScreenLayout::Stretch(root);
            auto& view = root.AddComponent<MainUI_MapEdit_View>();
            // The order must match KindIndex, because Layer looks containers up by that index;
            // swapping two names would put markers under the wrong container.
            static constexpr std::array<const char*, MapEditKindCount> names{
                "RectTransformAreaGroup",      "RectTransformBuidlingGroup",
                "RectTransformHuntAreaGroup",  "RectTransformDramaPointGroup",
                "RectTransformAreaPointGroup", "RectTransformGameTaskPointGroup"};
            for (size_t i = 0; i < names.size(); ++i) {
                engine::GameObject& layer = ScreenLayout::Node(root, names[i], {}, {});
                view.Layers[i] = layer.GetRectTransform();
            }
        });
}
