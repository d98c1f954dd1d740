/*
 * Shows one mini-map path as movable markers joined by lines. A move changes only the marker;
 * path_ catches up when MapPointUpdate_Edit copies the markers back. Redraw works the other way,
 * from path_ to the markers, so calling it without a write-back drops the moves made since the
 * last one. Build creates the objects, EditEventSet connects the clicks, and the selection they
 * set decides which marker a move acts on.
 */
#include "tools/dev/minimap/WorkMapEditView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/screen/ScreenLayout.h"

namespace {

using L = ScreenLayout;

const engine::Color PointColor{0.95f, 0.78f, 0.30f, 1.0f};
const engine::Color EndColor{0.85f, 0.30f, 0.30f, 1.0f};
const engine::Color SpecialColor{0.55f, 0.40f, 0.95f, 1.0f};
const engine::Color LineColor{0.95f, 0.95f, 1.0f, 0.7f};
const engine::Color CharacterColor{0.30f, 0.85f, 0.55f, 1.0f};

}  // namespace

// The index is not checked, so callers pass one that has a marker; with special set it is ignored.
// An unset marker counts as (0, 0).
engine::Vector2 WorkMapEditView::ShownPosition(int point, bool special) const {
    const engine::ObjRef<engine::RectTransform>& marker =
        special ? SPPoint : Points[static_cast<size_t>(point)];
    return marker ? marker->AnchoredPosition() : engine::Vector2{};
}

// The origin is the centre: on a layer of 400 x 200, (230, -50) becomes (200, -50).
engine::Vector2 WorkMapEditView::Clamped(engine::Vector2 position) const {
    return {std::clamp(position.x, -Size.x * 0.5f, Size.x * 0.5f),
            std::clamp(position.y, -Size.y * 0.5f, Size.y * 0.5f)};
}

void WorkMapEditView::EditEventSet() {
    // Dropping the old connections first keeps a second call from making each click select twice.
    clicks_.clear();
    for (size_t i = 0; i < Points.size(); ++i) {
        if (!Points[i])
            continue;
        if (auto* button = Points[i]->GetGameObject().GetComponent<engine::ui::Button>())
            clicks_.push_back(button->OnClick().Connect(
                [this, i] {
                    Select({static_cast<int>(i), false});
                },
                Lifetime()));
    }
    if (SPPoint)
        if (auto* button = SPPoint->GetGameObject().GetComponent<engine::ui::Button>())
            clicks_.push_back(button->OnClick().Connect([this] { Select({0, true}); }, Lifetime()));
}

// Moves the character onto the point but does not show it; only MapPointMove_Edit changes its
// visibility.
void WorkMapEditView::Select(Selection selection) {
    selected_ = selection;
    if (!selection.special && Character)
        Character->SetAnchoredPosition(ShownPosition(selection.point));
}

void WorkMapEditView::SetMiniMapPath_Edit(const MiniMapPath& path) {
    path_ = path;
    // There is one marker per position up to MaxPoints. Surplus positions are cut, and the last
    // one kept becomes the end point.
    if (path_.PointPos.size() > static_cast<size_t>(MaxPoints))
        path_.PointPos.resize(static_cast<size_t>(MaxPoints));
    Redraw();
}

void WorkMapEditView::AutoPointPosSet_Edit(int pointCount) {
    // One position is added for the end point: a count of 3 gives 4 positions and a count of 0 is
    // raised to 1 and gives 2. The upper bound keeps the total at MaxPoints.
    path_ = MiniMapLayout::AutoPlace(std::clamp(pointCount, 1, MaxPoints - 1) + 1, Size);
    Redraw();
}

void WorkMapEditView::AutoPointPosSet_X_Edit() {
    // Without this write-back, Redraw would undo recent arrow-key moves, and the heights kept
    // below would be old ones.
    MapPointUpdate_Edit();
    const size_t count = path_.PointPos.size();
    for (size_t i = 0; i < count; ++i) {
        // On a width of 400, four points go to -200, -66.67, 66.67 and 200, and truncation towards
        // zero makes the middle pair -66 and 66. A single point goes to the left edge, which also
        // avoids dividing by zero.
        const float x = count < 2
                            ? -Size.x * 0.5f
                            : -Size.x * 0.5f + Size.x * static_cast<float>(i) / static_cast<float>(count - 1);
        path_.PointPos[i] = {std::trunc(x), std::trunc(path_.PointPos[i].y)};
    }
    Redraw();
}

void WorkMapEditView::MapPointUpdate_Edit() {
    // Only positions change here, never their number: hidden markers lie past the end of the path
    // and are not read.
    for (size_t i = 0; i < path_.PointPos.size() && i < Points.size(); ++i)
        path_.PointPos[i] = ShownPosition(static_cast<int>(i));
    if (SPPoint)
        path_.SPPointPos = SPPoint->AnchoredPosition();
    DrawLines();
}

void WorkMapEditView::MapPointMove_Edit(float x, float y, bool showCharacter) {
    if (!selected_)
        return;
    engine::ObjRef<engine::RectTransform>& marker =
        selected_->special ? SPPoint : Points[static_cast<size_t>(selected_->point)];
    if (!marker)
        return;
    // The limit can shift a point off its grid of steps: from 195 with the edge at 200, a step of
    // 10 stops at 200 and the step back lands on 190.
    marker->SetAnchoredPosition(Clamped(marker->AnchoredPosition() + engine::Vector2{x, y}));
    if (!selected_->special && Character) {
        Character->SetAnchoredPosition(marker->AnchoredPosition());
        Character->GetGameObject().SetActive(showCharacter);
    }
    DrawLines();
}

void WorkMapEditView::Redraw() {
    for (size_t i = 0; i < Points.size(); ++i) {
        if (!Points[i])
            continue;
        // Markers past the end of the path are hidden, not destroyed, so a longer path can use
        // them again.
        const bool shown = i < path_.PointPos.size();
        Points[i]->GetGameObject().SetActive(shown);
        if (!shown)
            continue;
        // Only the marker is limited to the layer; path_ keeps the value it was given until the
        // next write-back.
        Points[i]->SetAnchoredPosition(Clamped(path_.PointPos[i]));
        // Each shown marker is coloured anew, because the end point of a short path is an ordinary
        // point of a longer one.
        if (auto* image = Points[i]->GetGameObject().GetComponent<engine::ui::Image>())
            image->SetColor(i + 1 == path_.PointPos.size() ? EndColor : PointColor);
    }
    if (SPPoint)
        SPPoint->SetAnchoredPosition(Clamped(path_.SPPointPos));
    // A selection past the new end, such as point 5 on a path of 4 positions, would let the arrows
    // move a hidden marker. A selected special point stays selected.
    if (selected_ && !selected_->special && static_cast<size_t>(selected_->point) >= path_.PointPos.size())
        selected_.reset();
    DrawLines();
}

void WorkMapEditView::DrawLines() {
    const size_t shown = std::min(path_.PointPos.size(), Points.size());
    for (size_t i = 0; i < Lines.size(); ++i) {
        if (!Lines[i])
            continue;
        // Line i joins points i and i + 1, so four points show three lines.
        const bool visible = i + 1 < shown;
        Lines[i]->GetGameObject().SetActive(visible);
        if (!visible)
            continue;
        // The ends come from the markers, not from path_, so the lines follow moves that are not
        // written back yet.
        const engine::Vector2 a = ShownPosition(static_cast<int>(i));
        const engine::Vector2 b = ShownPosition(static_cast<int>(i + 1));
        const engine::Vector2 d{b.x - a.x, b.y - a.y};
        // Each line is a flat box centred between its points and turned to their direction. From
        // (0, 0) to (30, 40) the centre is (15, 20), the length 50 and the angle about 53 degrees.
        Lines[i]->SetAnchoredPosition({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f});
        Lines[i]->SetSizeDelta({std::sqrt(d.x * d.x + d.y * d.y), 6.0f});
        Lines[i]->SetLocalEulerAngles({0.0f, 0.0f, std::atan2(d.y, d.x) * 180.0f / 3.14159265f});
    }
}

WorkMapEditView& WorkMapEditView::Build(engine::GameObject& parent, engine::Vector2 position) {
    engine::GameObject& frame = L::Node(parent, "GroupWorkMap", position, MiniMapLayout::FrameSize);
    L::Framed(frame, "ImageMap", {0.0f, 0.0f}, MiniMapLayout::FrameSize,
              engine::Color{0.12f, 0.26f, 0.30f, 1.0f});
    engine::GameObject& root = L::Node(frame, "MarkerLayer", {0.0f, 0.0f}, MiniMapLayout::DefaultSize);
    L::Box(root, "ImageLayer", {0.0f, 0.0f}, MiniMapLayout::DefaultSize,
           engine::Color{0.16f, 0.32f, 0.36f, 1.0f});
    auto& view = root.AddComponent<WorkMapEditView>();
    // Clamping and spreading use Size, so it has to match the size given to the marker layer
    // above.
    view.Size = MiniMapLayout::DefaultSize;
    for (int i = 0; i + 1 < MaxPoints; ++i) {
        engine::ui::Image& line =
            L::Box(root, "Line" + std::to_string(i), {0.0f, 0.0f}, {10.0f, 6.0f}, LineColor);
        view.Lines.push_back(&line.GetRectTransform());
    }
    for (int i = 0; i < MaxPoints; ++i) {
        engine::ui::Button& point =
            L::Button(root, "Point" + std::to_string(i), {0.0f, 0.0f}, {40.0f, 40.0f}, PointColor, "", "");
        L::Label(point.GetGameObject(), "Text", {0.0f, 0.0f}, {40.0f, 40.0f}, 22, L::Ink)
            .SetText(std::to_string(i));
        view.Points.push_back(point.GetGameObject().GetRectTransform());
    }
    engine::ui::Button& special =
        L::Button(root, "SPPoint", {0.0f, 0.0f}, {48.0f, 48.0f}, SpecialColor, "", "");
    L::Label(special.GetGameObject(), "Text", {0.0f, 0.0f}, {48.0f, 48.0f}, 26, engine::Color::White())
        .SetText("SP");
    view.SPPoint = special.GetGameObject().GetRectTransform();
    engine::ui::Image& character = L::Box(root, "Character", {0.0f, 0.0f}, {26.0f, 26.0f}, CharacterColor);
    view.Character = &character.GetRectTransform();
    // Hidden until a selected point is moved with showCharacter set.
    character.GetGameObject().SetActive(false);
    return view;
}
