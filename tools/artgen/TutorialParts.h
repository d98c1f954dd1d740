#pragma once

#include <vector>

#include "tools/artgen/PanelCanvas.h"

namespace artgen {

// The pieces every tutorial page is drawn with (480 x 270 pages): the frame, a pointing finger and the
// burst where it touches, arrows, and small mock-ups of the game's panels, slots, buttons and bars.
class TutorialParts {
public:
    static constexpr float Width = 480.0f;
    static constexpr float Height = 270.0f;
    static constexpr engine::Color32 Outline{14, 18, 40, 255};
    static constexpr engine::Color32 White{255, 255, 255, 255};
    static constexpr engine::Color32 Gold{250, 200, 70, 255};
    static constexpr engine::Color32 Green{90, 200, 110, 255};

    // A blank page.
    static engine::Image Page();
    // The play field of the game tutorial: a deep blue gradient with a soft vignette.
    static void Field(PanelCanvas& canvas);
    // The rounded frame over a finished page.
    static void Frame(PanelCanvas& canvas, engine::Color32 colour = {120, 150, 230, 255});
    // A finger pointing down at `tip`, with the knuckles of its hand behind; pointing up at it, the hand
    // below, when `fromBelow`.
    static void Finger(PanelCanvas& canvas, PanelPoint tip, bool fromBelow = false);
    // A burst of light where a touch lands.
    static void Touch(PanelCanvas& canvas, PanelPoint at, float radius);
    // A thick outlined arrow from `from` to `to`.
    static void Arrow(PanelCanvas& canvas, PanelPoint from, PanelPoint to, float width,
                      engine::Color32 colour);
    // A small four-pointed sparkle.
    static void Sparkle(PanelCanvas& canvas, PanelPoint at, float radius,
                        engine::Color32 colour = {255, 250, 210, 255});
    // A mock popup: a parchment panel with an outline and a coloured header band `header` high.
    static void Panel(PanelCanvas& canvas, float left, float top, float right, float bottom,
                      engine::Color32 header, float headerHeight = 26.0f);
    // A slot of a list or queue; a lit one has a glowing rim.
    static void Slot(PanelCanvas& canvas, float left, float top, float right, float bottom, bool lit = false);
    // A rounded button with a light top edge.
    static void Button(PanelCanvas& canvas, float left, float top, float right, float bottom,
                       engine::Color32 colour);
    // A progress bar filled to `share` (0 to 1).
    static void Bar(PanelCanvas& canvas, float left, float top, float right, float bottom, float share,
                    engine::Color32 fill = {110, 210, 90, 255});
    // A clock face showing a quarter past.
    static void Clock(PanelCanvas& canvas, PanelPoint centre, float radius);
    // A dashed trail through the points.
    static void Trail(PanelCanvas& canvas, const std::vector<PanelPoint>& points, float width,
                      engine::Color32 colour);
};

}  // namespace artgen
