/*
 * Keeps the list of enabled canvases, sorts the roots among them for drawing, and builds the
 * matrices between a tree's local spaces and screen pixels. OnEnable registers a canvas and
 * installs the LateUpdate hook, which sizes each root and rebuilds its layout. ScreenFromLocal
 * chains local matrices up to the root, and ScreenToLocal solves the result backwards through
 * Unproject. Refresh has to run before ScreenFromRoot, which reads the rectangle it sizes.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FrameHooks.h"
#include "engine/base/Platform.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {
namespace {

std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

std::vector<Canvas*>& DrawOrder() {
    static std::vector<Canvas*> order;
    return order;
}

// What draws after the world comes after what the cameras draw.
int ModeRank(const Canvas& canvas) {
    return canvas.DrawnByCameras() ? 0 : 1;
}

}  // namespace

void Canvas::EnsureHooks() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    FrameHooks::Add(FramePhase::LateUpdate, [] { Canvas::UpdateAll(); });
}

void Canvas::OnEnable() {
    EnsureHooks();
    auto& canvases = EnabledCanvases();
    // Listing a canvas twice would make UpdateAll lay it out twice.
    if (std::find(canvases.begin(), canvases.end(), this) == canvases.end())
        canvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), this);
}

void Canvas::SetCamera(Camera& camera) {
    ObjRef<Camera> ref(camera);
    SetCamera(CameraFinder([ref] { return ref.Get(); }));
}

void Canvas::SetCamera(CameraFinder find) {
    // An empty finder clears both members, so HasCamera reports false.
    if (!find) {
        camera_ = nullptr;
        findCamera_ = nullptr;
        return;
    }
    // The lambda takes its own copy of find, so this must come before the move below. The camera
    // is looked up at each call, not cached.
    camera_ = [find] {
        Camera* live = find();
        return live != nullptr ? live->View() : CameraView{};
    };
    findCamera_ = std::move(find);
}

bool Canvas::DrawnByCameras() const {
    switch (renderMode_) {
        case RenderMode::ScreenSpaceOverlay:
            return false;
        case RenderMode::ScreenSpaceCamera:
            // Without a live camera the canvas joins the group drawn after the world.
            return WorldCamera() != nullptr;
        case RenderMode::WorldSpace:
            return true;
    }
    return false;
}

Vector2 Canvas::ScreenSize() const {
    if (screenSizeOverride_)
        return *screenSizeOverride_;
    return {static_cast<float>(Platform::ScreenWidth()), static_cast<float>(Platform::ScreenHeight())};
}

float Canvas::ScaleFactor() const {
    if (renderMode_ == RenderMode::WorldSpace)
        return 1.0f;
    auto* scaler = GetComponent<CanvasScaler>();
    if (scaler == nullptr || !scaler->Enabled())
        return 1.0f;
    float scale = scaler->ScaleFactorFor(ScreenSize());
    // A zero, negative or NaN scale becomes 1, since Refresh divides by the result.
    return scale > 0.0f ? scale : 1.0f;
}

bool Canvas::IsRootCanvas() const {
    for (GameObject* parent = GetGameObject().Parent(); parent != nullptr; parent = parent->Parent()) {
        // A disabled canvas above does not count, so a canvas below it can be a root of its own.
        if (auto* canvas = parent->GetComponent<Canvas>(); canvas != nullptr && canvas->Enabled())
            return false;
    }
    return true;
}

RectTransform& Canvas::GetRectTransform() const {
    return *GetGameObject().GetRectTransform();
}

void Canvas::Refresh() {
    if (renderMode_ == RenderMode::WorldSpace)
        return;
    RectTransform* rect = GetGameObject().GetRectTransform();
    if (rect == nullptr)
        return;
    // A 1920 x 1080 screen at scale 2 gives a root of 960 x 540 units.
    rect->SetSizeDelta(ScreenSize() / ScaleFactor());
}

Matrix4x4 Canvas::ScreenFromRoot() const {
    if (renderMode_ == RenderMode::WorldSpace && camera_)
        return ScreenFromRootThrough(camera_());
    RectTransform* rect = GetGameObject().GetRectTransform();
    Rect local = rect != nullptr ? rect->GetRect() : Rect{};
    float scale = ScaleFactor();
    // Applied right to left: the rectangle's minimum corner moves to the origin, then units scale
    // to pixels. With local.x -480 and scale 2, x = 0 lands on pixel 960.
    return Matrix4x4::Scale({scale, scale, 1.0f}) * Matrix4x4::Translate({-local.x, -local.y, 0.0f});
}

Matrix4x4 Canvas::ScreenFromRootThrough(const CameraView& view) const {
    const Transform& transform = GetTransform();
    Matrix4x4 world = Matrix4x4::TRS(transform.Position(), transform.Rotation(), transform.LossyScale());
    Rect viewport = view.viewport;
    // Maps clip -1..1 onto the viewport: with x 100 and width 800, -1 gives 100, 0 gives 500 and 1
    // gives 900.
    Matrix4x4 screenFromClip = Matrix4x4::Translate({viewport.x + viewport.width * 0.5f,
                                                     viewport.y + viewport.height * 0.5f, 0.0f}) *
                               Matrix4x4::Scale({viewport.width * 0.5f, viewport.height * 0.5f, 1.0f});
    return screenFromClip * CameraMath::ViewProjection(view) * world;
}

const std::vector<Canvas*>& Canvas::RootCanvasesInDrawOrder() {
    // One shared list is refilled here, so a caller whose loop can lead back to this function must
    // copy the list first.
    auto& order = DrawOrder();
    order.clear();
    for (Canvas* canvas : EnabledCanvases()) {
        if (canvas->GetGameObject().ActiveInHierarchy() && canvas->IsRootCanvas())
            order.push_back(canvas);
    }
    for (Canvas* canvas : order)
        canvas->Refresh();
    auto before = [](const Canvas* a, const Canvas* b) {
        if (ModeRank(*a) != ModeRank(*b))
            return ModeRank(*a) < ModeRank(*b);
        if (a->sortingLayer_ != b->sortingLayer_)
            return a->sortingLayer_ < b->sortingLayer_;
        return a->sortOrder_ < b->sortOrder_;
    };
    // An insertion sort: stable without a buffer (this runs several times a frame), and there are few
    // root canvases.
    for (size_t i = 1; i < order.size(); ++i) {
        Canvas* canvas = order[i];
        size_t j = i;
        // The strict comparison stops at equals, so ties keep the order in which the canvases were
        // enabled.
        for (; j > 0 && before(canvas, order[j - 1]); --j)
            order[j] = order[j - 1];
        order[j] = canvas;
    }
    return order;
}

Canvas* Canvas::RootCanvasOf(const GameObject& object) {
    Canvas* found = nullptr;
    // Climbs to the top without stopping early, so the outermost enabled canvas wins.
    for (const GameObject* current = &object; current != nullptr; current = current->Parent()) {
        if (auto* canvas = current->GetComponent<Canvas>(); canvas != nullptr && canvas->Enabled())
            found = canvas;
    }
    return found;
}

Matrix4x4 Canvas::LocalMatrix(const GameObject& object) {
    const Transform& transform = object.GetTransform();
    return Matrix4x4::TRS(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
}

std::optional<Matrix4x4> Canvas::ScreenFromLocal(const RectTransform& rect) {
    const GameObject& object = rect.GetGameObject();
    Canvas* canvas = RootCanvasOf(object);
    // RootCanvasOf checks only the enabled flag; a canvas on an inactive object is turned away
    // here.
    if (canvas == nullptr || !canvas->IsActiveAndEnabled())
        return std::nullopt;
    canvas->Refresh();
    Matrix4x4 rootFromLocal = Matrix4x4::Identity();
    const GameObject& root = canvas->GetGameObject();
    for (const GameObject* current = &object; current != &root; current = current->Parent()) {
        // Each parent's matrix goes on the left, so a point passes through its own object first.
        // The loop reaches the root because RootCanvasOf found it on this same parent chain.
        rootFromLocal = LocalMatrix(*current) * rootFromLocal;
    }
    return canvas->ScreenFromRoot() * rootFromLocal;
}

std::optional<Vector2> Canvas::Unproject(const Matrix4x4& m, Vector2 p) {
    // (m00 - px m30) x + (m01 - px m31) y = px m33 - m03, and the same for the y row.
    float a = m(0, 0) - p.x * m(3, 0);
    float b = m(0, 1) - p.x * m(3, 1);
    float c = m(1, 0) - p.y * m(3, 0);
    float d = m(1, 1) - p.y * m(3, 1);
    float e = p.x * m(3, 3) - m(0, 3);
    float f = p.y * m(3, 3) - m(1, 3);
    float determinant = a * d - b * c;
    // Near zero, the plane is seen edge-on or scaled flat, and no single point answers.
    if (std::fabs(determinant) < 1e-12f)
        return std::nullopt;
    // Cramer's rule. At scale 2 and offset (100, 50), screen point (110, 60) gives a = d = 2, b =
    // c = 0, e = f = 10, determinant 4 and the result (5, 5).
    return Vector2{(e * d - b * f) / determinant, (a * f - e * c) / determinant};
}

std::optional<Vector2> Canvas::ScreenToLocal(const RectTransform& rect, Vector2 screenPoint) {
    auto matrix = ScreenFromLocal(rect);
    if (!matrix)
        return std::nullopt;
    return Unproject(*matrix, screenPoint);
}

void Canvas::UpdateAll() {
    // A copy (storage reused): a layout step may enable or disable canvases.
    static std::vector<Canvas*> canvases;
    const auto& order = RootCanvasesInDrawOrder();
    canvases.assign(order.begin(), order.end());
    for (Canvas* canvas : canvases) {
        canvas->Refresh();
        LayoutRebuilder::Rebuild(canvas->GetGameObject());
    }
}

}  // namespace engine::ui
