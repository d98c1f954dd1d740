#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Task.h"
#include "tools/mapeditor/store/eMapEditKind.h"
#include "tools/mapeditor/view/MapEditMarker.h"
#include "ui/screens/MainUIBase.h"

class Element_MapEdit_Area;
class Element_MapEdit_Building;

// The map view: one marker per element of the layout document over the island, in six layers, one
// per kind. Each change the store announces marks that kind's layer for a rebuild, and every layer
// marked is rebuilt once at the end of the frame (a document change marks all six), however many
// changes came in the frame; a rebuild that starts while an earlier one of the same layer still
// waits supersedes it. Keeps the selected id of each kind across rebuilds, shows and hides whole
// layers and forwards building level previews.
class MainUI_MapEdit_View : public MainUIBase {
public:
    static constexpr const char* TemplateName = "MainUI_MapEdit_View";

    // The layer containers, in kind order (RectTransformAreaGroup, RectTransformBuidlingGroup, ...).
    std::array<engine::ObjRef<engine::RectTransform>, MapEditKindCount> Layers;

    engine::RectTransform* RectTransformAreaGroup() const { return Layer(eMapEditKind::Area); }
    engine::RectTransform* RectTransformBuidlingGroup() const { return Layer(eMapEditKind::Building); }
    engine::RectTransform* RectTransformHuntAreaGroup() const { return Layer(eMapEditKind::HuntArea); }
    engine::RectTransform* RectTransformDramaPointGroup() const { return Layer(eMapEditKind::DramaPoint); }
    engine::RectTransform* RectTransformAreaPointGroup() const { return Layer(eMapEditKind::AreaPoint); }
    engine::RectTransform* RectTransformGameTaskPointGroup() const {
        return Layer(eMapEditKind::GameTaskPoint);
    }
    engine::RectTransform* Layer(eMapEditKind kind) const;

    // The template of the kind's markers in group ElementUI.
    static const char* MarkerTemplate(eMapEditKind kind);

    // The markers of a kind, in the store's order.
    const std::vector<engine::ObjRef<MapEditMarker>>& Markers(eMapEditKind kind) const;
    // The marker of an element, or null.
    MapEditMarker* MarkerOf(eMapEditKind kind, int id) const;
    std::vector<Element_MapEdit_Area*> Element_MapEdit_Areas() const;

    int SelectedId(eMapEditKind kind) const { return selected_[static_cast<size_t>(KindIndex(kind))]; }
    // Records the kind's selected id (-1: none) and marks exactly the markers of that id.
    void Select(eMapEditKind kind, int id);
    void SelectElementArea(int id) { Select(eMapEditKind::Area, id); }
    void SelectElementBuilding(int id) { Select(eMapEditKind::Building, id); }
    void SelectElementHuntArea(int id) { Select(eMapEditKind::HuntArea, id); }
    void SelectElementDramaPoint(int id) { Select(eMapEditKind::DramaPoint, id); }
    void SelectElementAreaPoint(int id) { Select(eMapEditKind::AreaPoint, id); }
    void SelectElementGameTaskPoint(int id) { Select(eMapEditKind::GameTaskPoint, id); }

    // Shows or hides a whole layer with its markers.
    void ShowElement(eMapEditKind kind, bool show);
    // The building marker of `id` previews that level's picture, kept across rebuilds while the
    // building keeps its type in the same document (a type change, a removal or another document
    // ends it).
    void ChangeBuildingLevel(int id, int buildingLevel);
    // 0 without a preview.
    int BuildingLevelPreview(int id) const;

    // Marks the layer (or all six) for the rebuild at the end of the frame.
    void OnKindChange(eMapEditKind kind);
    void OnMapDataChange();
    // Rebuilds the marked layers now, in kind order.
    void FlushRebuilds();
    // Rebuilds one layer whole from the document; completes when every marker is placed (or when a
    // later rebuild of the layer took over).
    engine::Task<void> RefreshElement(eMapEditKind kind);

    // Layer rebuilds started so far (all kinds).
    long long RebuildCount() const { return rebuilds_; }
    bool RebuildPending() const;

    void InitSet() override;
    static void RegisterTemplate();

protected:
    void LateUpdate() override;

private:
    engine::Task<void> Rebuild(eMapEditKind kind, long long generation);

    std::array<std::vector<engine::ObjRef<MapEditMarker>>, MapEditKindCount> markers_;
    std::array<int, MapEditKindCount> selected_{-1, -1, -1, -1, -1, -1};
    std::array<long long, MapEditKindCount> generation_{};
    std::array<bool, MapEditKindCount> dirty_{};
    long long rebuilds_ = 0;
    struct LevelPreview {
        int type = 0;
        int level = 0;
    };
    // Drops the previews of buildings gone or of another type.
    void ForgetStalePreviews();

    std::unordered_map<int, LevelPreview> buildingLevels_;
    long long previewDocument_ = 0;
    std::vector<engine::ScopedConnection> connections_;
};
