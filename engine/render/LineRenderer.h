#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/render/Color32.h"
#include "engine/render/Renderer.h"

namespace engine {

// A screen-facing strip through a list of points, its width and colour going from start to end.
class LineRenderer : public Renderer {
public:
    const std::vector<Vector3>& Positions() const { return positions_; }
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    int PositionCount() const { return static_cast<int>(positions_.size()); }
    void SetPosition(int index, Vector3 position);
    // World points, or points in the object's space.
    bool UseWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
    void SetWidth(float start, float end) {
        startWidth_ = start;
        endWidth_ = end;
    }
    void SetColors(Color start, Color end) {
        startColor_ = start;
        endColor_ = end;
    }
    float StartWidth() const { return startWidth_; }
    Color StartColor() const { return startColor_; }

    void Draw(RenderContext& context) override;

private:
    std::vector<Vector3> positions_;
    bool useWorldSpace_ = true;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
    std::vector<Vector3> worldScratch_;
    std::vector<float> widthScratch_;
    std::vector<Color32> colorScratch_;
};

}  // namespace engine
