/*
 * Loads two sprites of the account atlas one after the other; a failed load leaves its slot null
 * and does not stop the other.
 */
#include "account/ui/AccountArt.h"

#include <exception>
#include <utility>

#include "core/assets/ResourceStation.h"
#include "engine/base/Log.h"
#include "engine/tasks/TaskCancelled.h"

engine::Task<AccountArt::SpritePair> AccountArt::LoadPair(std::string first, std::string second) {
    SpritePair pair;
    const std::string names[2] = {std::move(first), std::move(second)};
    for (size_t i = 0; i < 2; ++i) {
        try {
            pair[i] = co_await ResourceStation::LoadSprite(Atlas, names[i]);
        } catch (const engine::TaskCancelled&) {
            // A cancel is passed on to the caller, not logged as a missing sprite.
            throw;
        } catch (const std::exception& error) {
            engine::Log::Warning("AccountArt: no sprite " + names[i] + " (" + error.what() + ")");
        }
    }
    co_return pair;
}
