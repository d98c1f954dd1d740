#pragma once

#include <cstdint>
#include <functional>

#include "core/assets/AtlasStation.h"
#include "engine/base/Lifetime.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"

// The icon of one frame. Every Load counts as a new fill: the lookup's sprite goes into the image
// it was started with, and `then` runs, only while no later Load has started, so a slow lookup of
// an earlier fill never overwrites the latest icon. Nothing runs once the owner is gone.
class ItemIconSlot {
public:
    void Load(engine::LifetimeRef owner, engine::ObjRef<engine::ui::Image> image,
              engine::Task<SpritePtr> lookup, std::function<void()> then = {});
    // Drops every lookup still under way (a fill that shows no icon).
    void Invalidate() { ++generation_; }
    uint64_t Generation() const { return generation_; }

private:
    uint64_t generation_ = 0;
};
