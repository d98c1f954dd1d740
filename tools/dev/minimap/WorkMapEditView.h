#pragma once

#include <optional>
#include <vector>

#include "core/settings/MiniMapPosSetting.h"
#include "engine/base/Event.h"
#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "screens/character/MiniMapLayout.h"

// The mini-map of a running work as the mini-map point aid edits it: a path of points joined by
// lines, its end point, its special point and the character marker, on the geometry of the mission
// progress popup's map (GroupWorkMap: the points' layer in its frame), in the layer's local units
// (centred, within half its size on each axis), with the editing hooks the aid drives.
class WorkMapEditView : public engine::Behaviour {
public:
    static constexpr int MaxPoints = MiniMapPosSetting::MaxPointCount + 1;

    using MiniMapPath = MiniMapPosSetting::MiniMapPath;
    // What a click selects: a point by its index (the last is the end point), or the special point.
    struct Selection {
        int point = 0;
        bool special = false;
    };

    // The points' layer.
    engine::Vector2 Size = MiniMapLayout::DefaultSize;
    // The shown objects: one marker per position, the special point, the character and the lines.
    std::vector<engine::ObjRef<engine::RectTransform>> Points;
    engine::ObjRef<engine::RectTransform> SPPoint;
    engine::ObjRef<engine::RectTransform> Character;
    std::vector<engine::ObjRef<engine::RectTransform>> Lines;

    const MiniMapPath& CurrentPath() const { return path_; }
    std::optional<Selection> Selected() const { return selected_; }
    // The shown position of a point (the special point with `special`).
    engine::Vector2 ShownPosition(int point, bool special = false) const;

    // Every point, the end point and the special point select themselves when clicked.
    void EditEventSet();
    void Select(Selection selection);
    void SetMiniMapPath_Edit(const MiniMapPath& path);
    // Point count + 1 positions placed as the game places a path it has none stored for
    // (MiniMapLayout::AutoPlace).
    void AutoPointPosSet_Edit(int pointCount);
    // The shown points written back, then spread evenly from the left edge to the right, keeping their
    // heights; whole units.
    void AutoPointPosSet_X_Edit();
    // The shown points and special point written back into the path; the lines drawn again.
    void MapPointUpdate_Edit();
    // Moves the selected point, kept within half the size; the character marker goes onto it (not onto
    // the special point) and shows or hides.
    void MapPointMove_Edit(float x, float y, bool showCharacter);

    // Builds the widget's objects under `parent`: the game map's frame and, on it, the points' layer.
    static WorkMapEditView& Build(engine::GameObject& parent, engine::Vector2 position);

private:
    void Redraw();
    void DrawLines();
    engine::Vector2 Clamped(engine::Vector2 position) const;

    MiniMapPath path_;
    std::optional<Selection> selected_;
    std::vector<engine::ScopedConnection> clicks_;
};
