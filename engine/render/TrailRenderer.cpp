#include "engine/render/TrailRenderer.h"

#include "engine/base/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Ribbon.h"

namespace engine {

void TrailRenderer::SetTime(float seconds) {
    time_ = seconds < 0.0f ? 0.0f : seconds;
    if (time_ == 0.0f)
        points_.clear();
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    points_.clear();
}

void TrailRenderer::LateUpdate() {
    Advance(engine::Time::DeltaTime());
}

void TrailRenderer::Advance(float seconds) {
    for (Point& point : points_)
        point.age += seconds;
    while (!points_.empty() && points_.back().age > time_)
        points_.pop_back();
    if (!emitting_ || time_ <= 0.0f)
        return;
    Vector3 position = GetTransform().Position();
    if (points_.empty() || Vector3::Distance(points_.front().position, position) >= minVertexDistance_) {
        points_.push_front({position, 0.0f});
    }
}

void TrailRenderer::Draw(RenderContext& context) {
    size_t count = points_.size();
    if (count < 2 || time_ <= 0.0f)
        return;
    worldScratch_.resize(count);
    widthScratch_.resize(count);
    colorScratch_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        float t = points_[i].age / time_;
        worldScratch_[i] = points_[i].position;
        widthScratch_[i] = startWidth_ + (endWidth_ - startWidth_) * t;
        colorScratch_[i] = Color32::FromColor(Color::LerpUnclamped(startColor_, endColor_, t));
    }
    Ribbon::Append(context, worldScratch_, widthScratch_, colorScratch_);
}

}  // namespace engine
