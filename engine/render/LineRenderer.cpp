/*
 * Turns the point list into world positions with a width and a colour each, and hands them to
 * Ribbon to be drawn.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Ribbon.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0)
        return;
    // Writing past the end grows the list; the points in between are default-constructed.
    if (index >= PositionCount())
        positions_.resize(static_cast<size_t>(index) + 1);
    positions_[static_cast<size_t>(index)] = position;
}

void LineRenderer::Draw(RenderContext& context) {
    size_t count = positions_.size();
    if (count < 2)
        return;
    worldScratch_.resize(count);
    widthScratch_.resize(count);
    colorScratch_.resize(count);
    const Transform& transform = GetTransform();
    for (size_t i = 0; i < count; ++i) {
        // Goes by index, not by distance: the third of 5 points gets t = 0.5, so widths 0.1 to 0.3
        // give 0.2 there. The check above keeps the divisor from being 0.
        float t = static_cast<float>(i) / static_cast<float>(count - 1);
        worldScratch_[i] = useWorldSpace_ ? positions_[i] : transform.TransformPoint(positions_[i]);
        widthScratch_[i] = startWidth_ + (endWidth_ - startWidth_) * t;
        colorScratch_[i] = Color32::FromColor(Color::LerpUnclamped(startColor_, endColor_, t));
    }
    Ribbon::Append(context, worldScratch_, widthScratch_, colorScratch_);
}

}  // namespace engine
