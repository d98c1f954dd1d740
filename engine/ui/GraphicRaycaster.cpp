/*
 * Collects hits by walking canvases in draw order and testing the graphics on each object against
 * a screen point. RaycastTopmost goes through the root canvases from the last drawn and stops at
 * the first with a hit, while RaycastAll gathers from all of them and reverses the result.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void GraphicRaycaster::RaycastCanvas(Canvas& canvas, Vector2 point, std::vector<UiRaycastHit>& out) {
    if (!canvas.RaycastEnabled())
        return;
    CanvasTraversal::Walk(canvas, [&](GameObject& object, const CanvasNodeState& state) {
        if (state.raycastsBlocked)
            return;
        // The clip is compared with the unconverted point, so it is in screen space; the graphic's
        // own test below needs a local point.
        if (state.clip && !(point.x >= state.clip->XMin() && point.x <= state.clip->XMax() &&
                            point.y >= state.clip->YMin() && point.y <= state.clip->YMax()))
            return;
        for (int i = 0; i < object.ComponentCount(); ++i) {
            auto* graphic = dynamic_cast<Graphic*>(&object.GetComponentAt(i));
            if (graphic == nullptr || !graphic->IsActiveAndEnabled() || !graphic->RaycastTarget())
                continue;
            auto local = Canvas::Unproject(state.screenFromLocal, point);
            if (!local || !graphic->ContainsLocalPoint(*local))
                continue;
            out.push_back({graphic, &object, &canvas, *local});
        }
    });
}

std::optional<UiRaycastHit> GraphicRaycaster::RaycastTopmost(Vector2 point) {
    // Kept between calls to reuse its storage, so calls must not overlap.
    static std::vector<UiRaycastHit> hits;
    const auto& canvases = Canvas::RootCanvasesInDrawOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        hits.clear();
        RaycastCanvas(**it, point, hits);
        // Hits are appended in draw order, which makes the last one the topmost.
        if (!hits.empty())
            return hits.back();
    }
    return std::nullopt;
}

void GraphicRaycaster::RaycastAll(Vector2 point, std::vector<UiRaycastHit>& out) {
    out.clear();
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder())
        RaycastCanvas(*canvas, point, out);
    std::reverse(out.begin(), out.end());
}

}  // namespace engine::ui
