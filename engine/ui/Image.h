#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// Draws a sprite (or a plain colour without one) in its rectangle.
//   Simple: stretched, or fitted keeping the sprite's aspect with preserveAspect.
//   Sliced: 9-slice by the sprite's borders (simple without borders).
//   Tiled:  repeated at the sprite's size from the bottom-left.
//   Filled: partly drawn by the fill settings (horizontal, vertical, radial 90/180/360).
// One sprite pixel is 1 / pixelsPerUnitMultiplier canvas units for slices and tiles.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill) { fillCenter_ = fill; }
    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float multiplier) {
        pixelsPerUnitMultiplier_ = multiplier > 0 ? multiplier : 1;
    }

    FillMethod GetFillMethod() const { return fill_.method; }
    void SetFillMethod(FillMethod method) { fill_.method = method; }
    float FillAmount() const { return fill_.amount; }
    void SetFillAmount(float amount);
    int FillOrigin() const { return fill_.origin; }
    void SetFillOrigin(int origin) { fill_.origin = origin; }
    bool FillClockwise() const { return fill_.clockwise; }
    void SetFillClockwise(bool clockwise) { fill_.clockwise = clockwise; }

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    // The rectangle actually drawn in Simple mode (fitted with preserveAspect).
    Rect DrawnRect() const;

    void Populate(GraphicDrawContext& context) override;

private:
    std::shared_ptr<const Sprite> sprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    float pixelsPerUnitMultiplier_ = 1.0f;
    FillSettings fill_{FillMethod::Radial360, 0, 1.0f, true};
};

}  // namespace engine::ui
