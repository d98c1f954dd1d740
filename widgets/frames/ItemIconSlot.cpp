/*
 * Runs an icon lookup as a task tied to its owner and applies the result only if no newer fill or
 * invalidation has come since.
 */
#include "widgets/frames/ItemIconSlot.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/tasks/RunOwned.h"

void ItemIconSlot::Load(engine::LifetimeRef owner, engine::ObjRef<engine::ui::Image> image,
                        engine::Task<SpritePtr> lookup, std::function<void()> then) {
    // Two calls in a row on a new slot take 1 and 2; the first task then finds 2 and stops.
    const uint64_t generation = ++generation_;
    engine::RunOwned(owner,
                     [this, generation, image, lookup = std::move(lookup),
                      then = std::move(then)]() mutable -> engine::Task<void> {
                         SpritePtr sprite;
                         try {
                             sprite = co_await std::move(lookup);
                         } catch (const std::exception& error) {
                             // After a failed lookup the sprite stays null, so a current fill
                             // clears the image and still runs its callback.
                             engine::Log::Warning(std::string("ItemIconSlot: ") + error.what());
                         }
                         // Checked after the wait, because the number can change during it.
                         if (generation != generation_)
                             co_return;
                         if (engine::ui::Image* target = image.Get())
                             target->SetSprite(sprite);
                         if (then)
                             then();
                     })
        .Forget();
}
