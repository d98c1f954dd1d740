/*
 * Records where its object has been and draws that path as a ribbon whose width and colour change
 * with age. LateUpdate ages the points, drops expired ones and adds a new one after enough
 * movement; Draw reads what is left. The points sit in a ring, index 0 the newest, so dropping the
 * oldest only lowers the count.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/base/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Ribbon.h"

namespace engine {

TrailRenderer::TrailRenderer() : ring_(InitialCapacity) {
    worldScratch_.reserve(InitialCapacity);
    widthScratch_.reserve(InitialCapacity);
    colorScratch_.reserve(InitialCapacity);
}

void TrailRenderer::SetTime(float seconds) {
    time_ = seconds < 0.0f ? 0.0f : seconds;
    if (time_ == 0.0f)
        Clear();
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // Starts empty, so no ribbon joins the place where the object was disabled to where it
    // reappears.
    Clear();
}

void TrailRenderer::PushNewest(Point point) {
    if (count_ == ring_.size()) {
        // A longer trail than the ring holds: the ring doubles, oldest last.
        std::vector<Point> grown(ring_.size() * 2);
        // Copying through At straightens the ring and leaves slot 0 for the new point: four old
        // points fill slots 1 to 4 of 8.
        for (size_t i = 0; i < count_; ++i)
            grown[i + 1] = At(i);
        ring_ = std::move(grown);
        head_ = 0;
    } else {
        // Adding the size first keeps the unsigned index from going below zero: head 0 of 8
        // becomes 7.
        head_ = (head_ + ring_.size() - 1) % ring_.size();
    }
    ring_[head_] = point;
    ++count_;
}

void TrailRenderer::LateUpdate() {
    Advance(engine::Time::DeltaTime());
}

void TrailRenderer::Advance(float seconds) {
    for (size_t i = 0; i < count_; ++i)
        At(i).age += seconds;
    // Ages never decrease towards the end, so the loop can stop at the first point still young
    // enough. It runs before the emitting check, so a stopped trail still fades out.
    while (count_ > 0 && At(count_ - 1).age > time_)
        --count_;
    if (!emitting_ || time_ <= 0.0f)
        return;
    Vector3 position = GetTransform().Position();
    // Distance is measured from the last recorded point, so slow movement adds up over frames.
    if (count_ == 0 || Vector3::Distance(At(0).position, position) >= minVertexDistance_)
        PushNewest({position, 0.0f});
}

void TrailRenderer::Draw(RenderContext& context) {
    size_t count = count_;
    if (count < 2 || time_ <= 0.0f)
        return;
    worldScratch_.resize(count);
    widthScratch_.resize(count);
    colorScratch_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        // With a time of 2, a point aged 0.5 gives t 0.25; widths 1 to 0 then yield 0.75.
        float t = At(i).age / time_;
        worldScratch_[i] = At(i).position;
        widthScratch_[i] = startWidth_ + (endWidth_ - startWidth_) * t;
        colorScratch_[i] = Color32::FromColor(Color::LerpUnclamped(startColor_, endColor_, t));
    }
    Ribbon::Append(context, worldScratch_, widthScratch_, colorScratch_);
}

}  // namespace engine
