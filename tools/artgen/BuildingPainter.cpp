/*
 * Draws twelve small scenes, one per building type, each as a 256 by 160 picture with its output
 * name. Paint walks a table of scene functions, and Picture runs each one between Backdrop and
 * Border on a canvas bound to a fresh image. The scenes are built from helpers such as Walls, Roof
 * and Flame, most of which end in Solid, the outlined gradient shape. Nothing is sorted by depth:
 * later calls cover earlier ones, so the order of statements decides what stands in front.
 * Coordinates are pixels with y growing downwards.
 */
#include "tools/artgen/BuildingPainter.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tools/artgen/PanelCanvas.h"

namespace artgen {
namespace {

using Color = engine::Color32;
using P = PanelPoint;
using C = PanelCanvas;

constexpr int kWidth = 256;
constexpr int kHeight = 160;
// The y where sky meets grass and where walls and doors end. Since y grows downwards, a height
// above the ground is subtracted from it.
constexpr float kGround = 118.0f;
// Alpha is zero, so the corners outside the rounded frame stay transparent.
constexpr Color kClear{255, 255, 255, 0};
constexpr Color kOutline{40, 32, 28, 255};
constexpr Color kWood{150, 100, 56, 255};
constexpr Color kWoodDark{104, 66, 36, 255};

// Leaves a margin of 4 pixels on each side, giving 4 to 252 across and 4 to 156 down. Border grows
// this shape by 2, which still fits in the image.
PanelShape Frame() {
    return C::Box(4.0f, 4.0f, kWidth - 4.0f, kHeight - 4.0f, 18.0f);
}

// The sky fills the whole frame first, and the grass then covers its lower part. The sky's
// gradient ends at kGround, so its palest tone lies at the horizon.
void Backdrop(PanelCanvas& canvas) {
    canvas.Fill(Frame(), C::Linear({0.0f, 4.0f}, Color{112, 180, 234, 255}, {0.0f, kGround},
                                   Color{206, 232, 246, 255}));
    // The grass is a square-cornered box, so it is cut with the frame; otherwise it would stick
    // out of the rounded bottom corners.
    canvas.Fill(
        C::Both(C::Box(4.0f, kGround, kWidth - 4.0f, kHeight - 4.0f), Frame()),
        C::Linear({0.0f, kGround}, Color{128, 190, 88, 255}, {0.0f, kHeight}, Color{78, 138, 56, 255}));
}

// Has to come after the scene, so that shapes reaching the edge end up under the frame. The dark
// line goes first and the golden one over it.
void Border(PanelCanvas& canvas) {
    canvas.Fill(C::Outline(C::Grown(Frame(), 2.0f), 3.0f), kOutline);
    canvas.Fill(C::Outline(Frame(), 4.0f), Color{226, 196, 120, 255});
}

// A filled shape with a dark outline and a vertical gradient.
void Solid(PanelCanvas& canvas, const PanelShape& shape, float top, float bottom, Color light, Color dark) {
    // The outline is the same shape grown by 2 pixels and painted underneath, so the fill leaves a
    // dark rim. That rim also falls on whatever was painted before, which separates overlapping
    // parts.
    canvas.Fill(C::Grown(shape, 2.0f), kOutline);
    // top and bottom only place the gradient and don't cut the shape. Callers pass the shape's own
    // extent to get the full range of tones.
    canvas.Fill(shape, C::Linear({0.0f, top}, light, {0.0f, bottom}, dark));
}

// The lower edge is fixed at kGround, so a caller chooses only the sides and the top.
void Walls(PanelCanvas& canvas, float left, float top, float right, Color light, Color dark) {
    Solid(canvas, C::Box(left, top, right, kGround), top, kGround, light, dark);
}

// The roof overhangs the walls by 8 pixels on each side, with its tip above their middle. For the
// house, walls from 84 to 172 give eaves from 76 to 180 and a tip at x 128. peak must be smaller
// than eaves, as y grows downwards.
void Roof(PanelCanvas& canvas, float left, float eaves, float right, float peak, Color light, Color dark) {
    Solid(canvas, C::Polygon({{left - 8.0f, eaves}, {(left + right) / 2.0f, peak}, {right + 8.0f, eaves}}),
          peak, eaves, light, dark);
}

// Always 20 pixels wide and standing on the ground. A height of 30 puts the top at y 88. The upper
// tone is derived from the given colour by mixing in white, so one colour is enough.
void Door(PanelCanvas& canvas, float centre, float height, Color color) {
    Solid(canvas, C::Box(centre - 10.0f, kGround - height, centre + 10.0f, kGround, 3.0f), kGround - height,
          kGround, C::Mix(color, Color{255, 255, 255, 255}, 0.2f), color);
}

// (x, y) is the middle of an 18 pixel pane, not its corner. The two bars come after the pane
// because they cross it.
void Window(PanelCanvas& canvas, float x, float y) {
    Solid(canvas, C::Box(x - 9.0f, y - 9.0f, x + 9.0f, y + 9.0f, 2.0f), y - 9.0f, y + 9.0f,
          Color{255, 240, 170, 255}, Color{236, 190, 90, 255});
    canvas.Fill(C::Line({{x, y - 9.0f}, {x, y + 9.0f}}, 2.0f), kOutline);
    canvas.Fill(C::Line({{x - 9.0f, y}, {x + 9.0f, y}}, 2.0f), kOutline);
}

void House(PanelCanvas& canvas) {
    Walls(canvas, 84.0f, 74.0f, 172.0f, Color{244, 222, 180, 255}, Color{206, 176, 130, 255});
    // The eaves lie at 76, two pixels below the wall top at 74, so the roof covers the joint.
    Roof(canvas, 84.0f, 76.0f, 172.0f, 34.0f, Color{214, 86, 64, 255}, Color{150, 50, 40, 255});
    Door(canvas, 128.0f, 30.0f, kWoodDark);
    Window(canvas, 102.0f, 94.0f);
    Window(canvas, 154.0f, 94.0f);
    // The chimney follows the roof so that its foot shows in front of the slope. At its right
    // edge, x 158, the slope is at about y 58, which is where the chimney ends; further left its
    // foot lies on the roof.
    Solid(canvas, C::Box(146.0f, 36.0f, 158.0f, 58.0f), 36.0f, 58.0f, Color{170, 120, 100, 255},
          Color{120, 80, 70, 255});
}

// base is the middle of the lower edge and width is half the full width. With base (128, 114),
// height 78 and width 28, the feet are at x 100 and 156, the shoulders at y 75 and the tip at y
// 36.
void Flame(PanelCanvas& canvas, P base, float height, float width) {
    const std::vector<P> flame{{base.x - width, base.y},
                               {base.x - width * 0.6f, base.y - height * 0.5f},
                               {base.x, base.y - height},
                               {base.x + width * 0.6f, base.y - height * 0.5f},
                               {base.x + width, base.y}};
    // The glow goes under the body; painted later it would tint the flame itself.
    canvas.Glow(C::Polygon(flame), 10.0f, Color{255, 180, 60, 140});
    canvas.Fill(C::Polygon(flame), C::Linear({base.x, base.y - height}, Color{255, 236, 120, 255}, base,
                                             Color{236, 90, 30, 255}));
}

void Campfire(PanelCanvas& canvas) {
    // Seven stones at equal angles on a flattened ring, 44 pixels wide and 10 high from its
    // middle, which makes it look like a circle lying on the ground. The logs then cover part of
    // it.
    for (int i = 0; i < 7; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 7.0f;
        canvas.Fill(C::Circle({128.0f + 44.0f * std::cos(a), 126.0f + 10.0f * std::sin(a)}, 8.0f),
                    Color{150, 150, 150, 255});
    }
    Solid(canvas, C::Line({{92.0f, 126.0f}, {164.0f, 108.0f}}, 12.0f), 108.0f, 126.0f, kWood, kWoodDark);
    Solid(canvas, C::Line({{92.0f, 108.0f}, {164.0f, 126.0f}}, 12.0f), 108.0f, 126.0f, kWood, kWoodDark);
    // The tall flame is painted first so that the two small ones stand in front of it.
    Flame(canvas, {128.0f, 114.0f}, 78.0f, 28.0f);
    Flame(canvas, {114.0f, 116.0f}, 44.0f, 14.0f);
    Flame(canvas, {144.0f, 116.0f}, 50.0f, 14.0f);
}

void MeetingPlace(PanelCanvas& canvas) {
    // The posts start at y 70 and the roof's lower edge is at 72, so the roof, painted next, hides
    // their tops.
    for (float x : {82.0f, 122.0f, 134.0f, 174.0f})
        Solid(canvas, C::Box(x - 4.0f, 70.0f, x + 4.0f, kGround), 70.0f, kGround, kWood, kWoodDark);
    Solid(canvas, C::Polygon({{66.0f, 72.0f}, {128.0f, 30.0f}, {190.0f, 72.0f}}), 30.0f, 72.0f,
          Color{250, 236, 200, 255}, Color{220, 180, 120, 255});
    // Six pennants, each 16 wide and 22 apart, run from x 70 to 196 and take turns in red and
    // blue.
    for (int i = 0; i < 6; ++i) {
        const float x = 70.0f + 22.0f * static_cast<float>(i);
        const Color color = i % 2 == 0 ? Color{230, 70, 80, 255} : Color{70, 140, 230, 255};
        canvas.Fill(C::Polygon({{x, 74.0f}, {x + 16.0f, 74.0f}, {x + 8.0f, 90.0f}}), color);
    }
    canvas.Fill(C::Line({{128.0f, 30.0f}, {128.0f, 14.0f}}, 3.0f), kOutline);
    canvas.Fill(C::Polygon({{129.0f, 14.0f}, {150.0f, 19.0f}, {129.0f, 24.0f}}), Color{250, 200, 60, 255});
}

// (x, y) is the top-left corner, unlike in Window. The crossed boards stop 3 pixels inside the
// corners so they don't run over the outline.
void Crate(PanelCanvas& canvas, float x, float y, float size) {
    Solid(canvas, C::Box(x, y, x + size, y + size, 2.0f), y, y + size, Color{214, 164, 96, 255},
          Color{160, 110, 60, 255});
    canvas.Fill(C::Line({{x + 3.0f, y + 3.0f}, {x + size - 3.0f, y + size - 3.0f}}, 3.0f), kWoodDark);
    canvas.Fill(C::Line({{x + size - 3.0f, y + 3.0f}, {x + 3.0f, y + size - 3.0f}}, 3.0f), kWoodDark);
}

void Storage(PanelCanvas& canvas) {
    Walls(canvas, 56.0f, 60.0f, 160.0f, Color{170, 176, 190, 255}, Color{118, 124, 140, 255});
    Solid(canvas, C::Box(48.0f, 48.0f, 168.0f, 62.0f, 3.0f), 48.0f, 62.0f, Color{90, 110, 150, 255},
          Color{60, 76, 110, 255});
    Door(canvas, 108.0f, 40.0f, Color{90, 96, 110, 255});
    // The lower crates end at 90 + 28 = 118, which is kGround. The third sits at 90 - 28 = 62,
    // halfway between them, so changing the size means moving all three.
    Crate(canvas, 170.0f, 90.0f, 28.0f);
    Crate(canvas, 200.0f, 90.0f, 28.0f);
    Crate(canvas, 185.0f, 62.0f, 28.0f);
}

void Farmland(PanelCanvas& canvas) {
    // Rows go from back to front. Each is 16 lower than the last and 6 narrower on both sides: the
    // first spans x 36 to 220, the fourth 54 to 202. The sprouts rise 8 above their own row and
    // overlap the strip behind by 2 pixels, so the order matters.
    for (int row = 0; row < 4; ++row) {
        const float y = 92.0f + 16.0f * static_cast<float>(row);
        Solid(canvas, C::Box(36.0f + 6.0f * row, y, 220.0f - 6.0f * row, y + 10.0f, 4.0f), y, y + 10.0f,
              Color{150, 104, 60, 255}, Color{110, 72, 40, 255});
        for (int i = 0; i < 8; ++i) {
            const float x = 52.0f + 22.0f * static_cast<float>(i);
            canvas.Fill(C::Circle({x - 3.0f, y - 3.0f}, 4.0f), Color{90, 170, 70, 255});
            canvas.Fill(C::Circle({x + 3.0f, y - 4.0f}, 4.0f), Color{120, 200, 80, 255});
        }
    }
    canvas.Fill(C::Circle({206.0f, 34.0f}, 14.0f),
                C::Radial({202.0f, 30.0f}, 14.0f, Color{255, 250, 210, 255}, Color{255, 206, 90, 255}));
}

void Barn(PanelCanvas& canvas) {
    Walls(canvas, 76.0f, 66.0f, 180.0f, Color{214, 70, 56, 255}, Color{150, 40, 34, 255});
    Solid(canvas, C::Polygon({{68.0f, 68.0f}, {96.0f, 36.0f}, {160.0f, 36.0f}, {188.0f, 68.0f}}), 36.0f,
          68.0f, Color{120, 80, 60, 255}, Color{80, 50, 40, 255});
    canvas.Fill(C::Box(106.0f, 78.0f, 150.0f, kGround), Color{250, 244, 230, 255});
    // Set in by 4 at the sides and top but not at the ground, so the pale box beneath remains
    // visible as a door frame.
    canvas.Fill(C::Box(110.0f, 82.0f, 146.0f, kGround), Color{170, 50, 42, 255});
    canvas.Fill(C::Line({{110.0f, 82.0f}, {146.0f, kGround}}, 4.0f), Color{250, 244, 230, 255});
    canvas.Fill(C::Line({{146.0f, 82.0f}, {110.0f, kGround}}, 4.0f), Color{250, 244, 230, 255});
    Window(canvas, 128.0f, 54.0f);
}

void Lookout(PanelCanvas& canvas) {
    // The legs lean inwards, from 40 pixels apart at the ground to 20 at the top. Their ends at y
    // 48 vanish under the platform, which is painted later.
    Solid(canvas, C::Line({{108.0f, kGround}, {118.0f, 48.0f}}, 7.0f), 48.0f, kGround, kWood, kWoodDark);
    Solid(canvas, C::Line({{148.0f, kGround}, {138.0f, 48.0f}}, 7.0f), 48.0f, kGround, kWood, kWoodDark);
    for (float y : {70.0f, 94.0f})
        canvas.Fill(C::Line({{111.0f, y}, {145.0f, y}}, 4.0f), kWoodDark);
    Solid(canvas, C::Box(104.0f, 38.0f, 152.0f, 52.0f, 2.0f), 38.0f, 52.0f, kWood, kWoodDark);
    Solid(canvas, C::Polygon({{98.0f, 40.0f}, {128.0f, 16.0f}, {158.0f, 40.0f}}), 16.0f, 40.0f,
          Color{90, 150, 90, 255}, Color{50, 100, 60, 255});
    canvas.Fill(C::Circle({128.0f, 44.0f}, 4.0f), Color{250, 220, 120, 255});
}

void WorkPlace(PanelCanvas& canvas) {
    // The anvil is three stacked pieces whose edges meet at y 88 and 104, with the foot ending on
    // the ground.
    Solid(canvas, C::Polygon({{80.0f, 72.0f}, {176.0f, 72.0f}, {160.0f, 88.0f}, {96.0f, 88.0f}}), 72.0f,
          88.0f, Color{120, 126, 140, 255}, Color{70, 74, 86, 255});
    Solid(canvas, C::Box(110.0f, 88.0f, 146.0f, 104.0f), 88.0f, 104.0f, Color{100, 104, 116, 255},
          Color{60, 62, 72, 255});
    Solid(canvas, C::Box(94.0f, 104.0f, 162.0f, kGround, 3.0f), 104.0f, kGround, Color{100, 104, 116, 255},
          Color{60, 62, 72, 255});
    Solid(canvas, C::Line({{150.0f, 66.0f}, {190.0f, 28.0f}}, 6.0f), 28.0f, 66.0f, kWood, kWoodDark);
    Solid(canvas, C::Box(178.0f, 16.0f, 206.0f, 34.0f, 3.0f), 16.0f, 34.0f, Color{190, 196, 206, 255},
          Color{120, 126, 140, 255});
    canvas.Glow(C::Circle({128.0f, 68.0f}, 4.0f), 10.0f, Color{255, 200, 80, 200});
}

void Gear(PanelCanvas& canvas, P centre, float radius, Color light, Color dark) {
    std::vector<P> teeth;
    // Points alternate between the full radius and 0.8 of it, so 24 points make 12 teeth. The
    // count has to stay even, or two outer points would meet at the seam. For radius 40 the
    // notches lie at 32 and the hole has radius 12.
    for (int i = 0; i < 24; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 24.0f;
        const float r = i % 2 == 0 ? radius : radius * 0.8f;
        teeth.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    Solid(canvas, C::Minus(C::Polygon(teeth), C::Circle(centre, radius * 0.3f)), centre.y - radius,
          centre.y + radius, light, dark);
}

void MachineWorkPlace(PanelCanvas& canvas) {
    Gear(canvas, {112.0f, 74.0f}, 40.0f, Color{200, 206, 216, 255}, Color{110, 116, 130, 255});
    // The centres are about 61 pixels apart while the radii add up to 64, so the small gear
    // reaches into the large one and, painted second, lies over it.
    Gear(canvas, {168.0f, 98.0f}, 24.0f, Color{230, 180, 80, 255}, Color{170, 120, 40, 255});
}

void Kitchen(PanelCanvas& canvas) {
    for (float x : {108.0f, 128.0f, 148.0f})
        canvas.Fill(C::Line({{x, 54.0f}, {x - 6.0f, 40.0f}, {x + 4.0f, 26.0f}, {x - 2.0f, 14.0f}}, 5.0f),
                    Color{255, 255, 255, 170});
    Solid(canvas, C::Box(82.0f, 62.0f, 174.0f, 108.0f, 14.0f), 62.0f, 108.0f, Color{110, 120, 140, 255},
          Color{50, 56, 70, 255});
    Solid(canvas, C::Box(76.0f, 58.0f, 180.0f, 68.0f, 4.0f), 58.0f, 68.0f, Color{150, 160, 176, 255},
          Color{90, 96, 110, 255});
    // The flames follow the pot because their tips, at y 104 and 100, reach above its bottom edge
    // at 108 and should show in front of it.
    Flame(canvas, {110.0f, 120.0f}, 16.0f, 8.0f);
    Flame(canvas, {128.0f, 120.0f}, 20.0f, 8.0f);
    Flame(canvas, {146.0f, 120.0f}, 16.0f, 8.0f);
}

void Institute(PanelCanvas& canvas) {
    Walls(canvas, 72.0f, 70.0f, 184.0f, Color{236, 232, 222, 255}, Color{190, 184, 170, 255});
    // The box cuts away the circle's lower half at its centre line, y 72. What is left is a dome
    // with its top at 72 - 40 = 32, where the gradient begins.
    Solid(canvas, C::Both(C::Circle({128.0f, 72.0f}, 40.0f), C::Box(80.0f, 20.0f, 176.0f, 72.0f)), 32.0f,
          72.0f, Color{120, 170, 230, 255}, Color{60, 100, 170, 255});
    for (float x : {88.0f, 108.0f, 148.0f, 168.0f})
        Solid(canvas, C::Box(x - 4.0f, 74.0f, x + 4.0f, kGround), 74.0f, kGround, Color{250, 248, 240, 255},
              Color{200, 196, 186, 255});
    // Painted after the columns, since its wide foot overlaps the two inner ones.
    Solid(canvas, C::Polygon({{120.0f, 80.0f}, {136.0f, 80.0f}, {146.0f, 112.0f}, {110.0f, 112.0f}}), 80.0f,
          112.0f, Color{150, 230, 170, 255}, Color{60, 170, 110, 255});
}

void PlayGround(PanelCanvas& canvas) {
    // One bent line forms both legs and the top bar, so the corners belong to a single outline.
    // The ropes start at y 38, on the bar at 36.
    Solid(canvas, C::Line({{72.0f, kGround}, {96.0f, 36.0f}, {160.0f, 36.0f}, {184.0f, kGround}}, 7.0f),
          36.0f, kGround, Color{230, 90, 80, 255}, Color{160, 50, 40, 255});
    for (float x : {112.0f, 144.0f}) {
        canvas.Fill(C::Line({{x - 8.0f, 38.0f}, {x - 8.0f, 94.0f}}, 2.0f), kOutline);
        canvas.Fill(C::Line({{x + 8.0f, 38.0f}, {x + 8.0f, 94.0f}}, 2.0f), kOutline);
        Solid(canvas, C::Box(x - 12.0f, 94.0f, x + 12.0f, 100.0f, 2.0f), 94.0f, 100.0f,
              Color{250, 210, 80, 255}, Color{200, 150, 40, 255});
    }
}

// paint is called without a check and must not be null. The canvas draws into image, so the image
// is returned only after the last step.
engine::Image Picture(void (*paint)(PanelCanvas&)) {
    engine::Image image(kWidth, kHeight, kClear);
    PanelCanvas canvas(image);
    Backdrop(canvas);
    paint(canvas);
    Border(canvas);
    return image;
}

}  // namespace

std::vector<PortraitPicture> BuildingPainter::Paint() {
    // The position in this table is the building type and becomes the number in the file name:
    // House is Building_0, PlayGround is Building_11. Reordering it would put scenes under other
    // buildings' names.
    void (*painters[])(PanelCanvas&) = {House,   Campfire,  MeetingPlace,     Storage, Farmland,  Barn,
                                        Lookout, WorkPlace, MachineWorkPlace, Kitchen, Institute, PlayGround};
    std::vector<PortraitPicture> pictures;
    // The bound must match the length of the table, as a larger one would read past its end.
    for (int type = 0; type < 12; ++type)
        pictures.push_back(
            {"Art/BuildingUIAtlas/Building_" + std::to_string(type) + ".jpg", Picture(painters[type])});
    return pictures;
}

}  // namespace artgen
