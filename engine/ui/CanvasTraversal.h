#pragma once

#include <optional>

#include "engine/base/Rect.h"
#include "engine/core/GameObject.h"
#include "engine/render/Matrix4x4.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace engine::ui {

// What an object of a canvas tree inherits from above: where its space lands on the screen, the
// alpha of the canvas groups, the clip of the masks (screen pixels, y up) and whether a group stops
// raycasts.
struct CanvasNodeState {
    Matrix4x4 screenFromLocal;
    float alpha = 1.0f;
    std::optional<Rect> clip;
    bool raycastsBlocked = false;
};

// Walks a root canvas's active objects in draw order (parent before children, siblings in order).
class CanvasTraversal {
public:
    // visit(GameObject&, const CanvasNodeState&) for every active object, the root first.
    template <typename Visit>
    static void Walk(Canvas& canvas, Visit&& visit) {
        if (canvas.GetGameObject().ActiveInHierarchy())
            Walk(canvas, canvas.ScreenFromRoot(), visit);
    }
    // The same with the root placed on the screen by `screenFromRoot`.
    template <typename Visit>
    static void Walk(Canvas& canvas, const Matrix4x4& screenFromRoot, Visit&& visit) {
        GameObject& root = canvas.GetGameObject();
        if (!root.ActiveInHierarchy())
            return;
        CanvasNodeState state;
        state.screenFromLocal = screenFromRoot;
        VisitObject(root, state, visit);
    }

    // Screen bounds of a rect transform's rectangle, or of any rectangle in local space.
    static Rect ScreenBounds(const RectTransform& rect, const Matrix4x4& screenFromLocal);
    static Rect ScreenBounds(const Rect& local, const Matrix4x4& screenFromLocal);
    static std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b);

private:
    template <typename Visit>
    static void VisitObject(GameObject& object, CanvasNodeState state, Visit& visit) {
        bool clips = false;
        for (int i = 0; i < object.ComponentCount(); ++i) {
            Component& component = object.GetComponentAt(i);
            if (auto* group = dynamic_cast<CanvasGroup*>(&component)) {
                if (!group->Enabled())
                    continue;
                if (group->IgnoreParentGroups()) {
                    state.alpha = 1.0f;
                    state.raycastsBlocked = false;
                }
                state.alpha *= group->Alpha();
                if (!group->BlocksRaycasts())
                    state.raycastsBlocked = true;
            } else if (auto* mask = dynamic_cast<Mask*>(&component)) {
                clips = clips || mask->Enabled();
            } else if (auto* rectMask = dynamic_cast<RectMask2D*>(&component)) {
                clips = clips || rectMask->Enabled();
            }
        }
        visit(object, static_cast<const CanvasNodeState&>(state));
        if (object.ChildCount() == 0)
            return;
        if (clips) {
            if (RectTransform* rect = object.GetRectTransform()) {
                state.clip = Intersect(state.clip, ScreenBounds(*rect, state.screenFromLocal));
            }
        }
        Matrix4x4 parentMatrix = state.screenFromLocal;
        for (int i = 0; i < object.ChildCount(); ++i) {
            GameObject* child = object.GetChild(i);
            if (child == nullptr || !child->ActiveSelf())
                continue;
            state.screenFromLocal = parentMatrix * Canvas::LocalMatrix(*child);
            VisitObject(*child, state, visit);
        }
    }
};

}  // namespace engine::ui
