/*
 * Makes one framed picture per building type by reusing the island's own building drawing. Picture
 * paints sky and grass, draws the building on a separate canvas, places that on the image and adds
 * the border last. Paint repeats this for each type number and names the results by it.
 */
#include "tools/artgen/BuildingScenePainter.h"

#include <string>

#include "tools/artgen/PanelCanvas.h"
#include "tools/artgen/PictureComposer.h"
#include "tools/artgen/island/ArtCanvas.h"
#include "tools/artgen/island/BuildingPainter.h"

namespace artgen {
namespace {

using Color = engine::Color32;
using C = PanelCanvas;

constexpr int kWidth = BuildingScenePainter::Width;
constexpr int kHeight = BuildingScenePainter::Height;
// Lies 30 pixels above the y of Ground, so the building stands within the grass and not on the
// horizon.
constexpr float kHorizon = 104.0f;
constexpr Color kClear{255, 255, 255, 0};
constexpr Color kOutline{40, 32, 28, 255};

PanelShape Frame() {
    return C::Box(4.0f, 4.0f, kWidth - 4.0f, kHeight - 4.0f, 18.0f);
}

void Backdrop(PanelCanvas& canvas) {
    canvas.Fill(Frame(), C::Linear({0.0f, 4.0f}, Color{112, 180, 234, 255}, {0.0f, kHorizon},
                                   Color{206, 232, 246, 255}));
    // Cut with the frame to keep the grass inside the rounded corners.
    canvas.Fill(
        C::Both(C::Box(4.0f, kHorizon, kWidth - 4.0f, kHeight - 4.0f), Frame()),
        C::Linear({0.0f, kHorizon}, Color{128, 190, 88, 255}, {0.0f, kHeight}, Color{78, 138, 56, 255}));
}

void Border(PanelCanvas& canvas) {
    canvas.Fill(C::Outline(C::Grown(Frame(), 2.0f), 3.0f), kOutline);
    canvas.Fill(C::Outline(Frame(), 4.0f), Color{226, 196, 120, 255});
}

engine::Image Picture(int type) {
    engine::Image image(kWidth, kHeight, kClear);
    PanelCanvas canvas(image);
    Backdrop(canvas);
    ArtCanvas building(kWidth, kHeight);
    BuildingPainter::Draw(building, BuildingScenePainter::Ground, BuildingScenePainter::Scale, type, 0, 1);
    // Both images have the same size and the target covers the whole picture, so Ground means the
    // same point in each.
    PictureComposer::Place(image, building.ToImage(), 0.0f, 0.0f, kWidth, kHeight);
    Border(canvas);
    return image;
}

}  // namespace

std::vector<PortraitPicture> BuildingScenePainter::Paint() {
    std::vector<PortraitPicture> pictures;
    for (int type = 0; type < BuildingPainter::TypeCount; ++type)
        pictures.push_back({"Art/BuildingUIAtlas/Building_" + std::to_string(type) + ".jpg", Picture(type)});
    return pictures;
}

}  // namespace artgen
