#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/render/Color32.h"
#include "engine/render/Renderer.h"

namespace engine {

// A strip behind a moving object: the object's world position is recorded each frame (after
// moving at least MinVertexDistance) and points older than Time() seconds drop off. Width and colour
// run from the newest point (start) to the oldest (end). The points live in a ring made ahead
// (InitialCapacity; it grows only for a trail longer than that), so a trail allocates nothing frame
// by frame.
class TrailRenderer : public Renderer {
public:
    static constexpr size_t InitialCapacity = 128;

    TrailRenderer();

    float Time() const { return time_; }
    // 0 removes every point and records none.
    void SetTime(float seconds);
    float MinVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }
    bool Emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }
    void SetWidth(float start, float end) {
        startWidth_ = start;
        endWidth_ = end;
    }
    void SetColors(Color start, Color end) {
        startColor_ = start;
        endColor_ = end;
    }
    void Clear() { count_ = 0; }
    int PointCount() const { return static_cast<int>(count_); }
    // 0 is the newest point.
    Vector3 PointAt(int index) const { return At(static_cast<size_t>(index)).position; }

    // Records the current position and drops old points (the frame's late update calls this).
    void Advance(float seconds);
    void Draw(RenderContext& context) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        float age = 0.0f;
    };
    // Point `index` from the newest.
    const Point& At(size_t index) const { return ring_[(head_ + index) % ring_.size()]; }
    Point& At(size_t index) { return ring_[(head_ + index) % ring_.size()]; }
    void PushNewest(Point point);

    std::vector<Point> ring_;
    size_t head_ = 0;
    size_t count_ = 0;
    float time_ = 5.0f;
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;
    float startWidth_ = 1.0f;
    float endWidth_ = 0.0f;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White().WithAlpha(0.0f);
    std::vector<Vector3> worldScratch_;
    std::vector<float> widthScratch_;
    std::vector<Color32> colorScratch_;
};

}  // namespace engine
