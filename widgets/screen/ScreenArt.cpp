/*
 * Loads sprites from the screen atlas in background tasks bound to an owner's lifetime. Load
 * errors are logged as warnings and not passed on, and the callback runs after a failure as well,
 * so callers must cope with null sprites.
 */
#include "widgets/screen/ScreenArt.h"

#include <exception>
#include <utility>

#include "core/assets/ResourceStation.h"
#include "engine/base/Log.h"
#include "engine/tasks/RunOwned.h"

std::string ScreenArt::RatingBadge(int index) {
    return "Rating_" + std::to_string(index);
}

// The array is captured by reference and written after this call returns, so it must live as long
// as the owner, ideally as one of its members.
void ScreenArt::LoadRatingBadges(engine::LifetimeRef owner, std::array<SpritePtr, 4>& badges,
                                 std::function<void()> done) {
    engine::RunOwned(std::move(owner), [&badges, done = std::move(done)]() -> engine::Task<void> {
        try {
            // Loaded one after another, and an exception ends the loop: if badge 2 fails, 0 and 1
            // are set while 2 and 3 keep their old values.
            for (int i = 0; i < 4; ++i)
                badges[static_cast<size_t>(i)] = co_await ResourceStation::LoadSprite(Atlas, RatingBadge(i));
        } catch (const std::exception& error) {
            engine::Log::Warning(std::string("ScreenArt: no rating badges (") + error.what() + ")");
        }
        if (done)
            done();
    }).Forget();
}

void ScreenArt::Load(engine::LifetimeRef owner, std::string sprite, std::function<void(SpritePtr)> done) {
    engine::RunOwned(
        std::move(owner),
        [sprite = std::move(sprite), done = std::move(done)]() -> engine::Task<void> {
            // Stays null if the load throws, and that null is what the callback then receives.
            SpritePtr loaded;
            try {
                loaded = co_await ResourceStation::LoadSprite(Atlas, sprite);
            } catch (const std::exception& error) {
                engine::Log::Warning(std::string("ScreenArt: no ") + sprite + " (" + error.what() + ")");
            }
            if (done)
                done(loaded);
        })
        .Forget();
}
