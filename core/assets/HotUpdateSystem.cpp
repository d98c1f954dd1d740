/*
 * Runs catalogue maintenance as coroutines that await ResourceStation::Init before they ask its
 * source about updates. A check that worked goes on to list the locators' keys, while the update
 * job starts the store's task and polls it once per frame, logging how far it has come.
 */
#include "core/assets/HotUpdateSystem.h"

#include <memory>

#include "core/assets/ResourceStation.h"
#include "engine/base/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Routines.h"
#include "engine/text/FloatText.h"

namespace {

constexpr const char* kSeparator = "==============================";

engine::Task<void> RunCheckUpdate() {
    co_await ResourceStation::Init();
    CatalogueUpdateCheck check = co_await ResourceStation::Source().CheckForCatalogueUpdates();
    // Whether the check worked decides here, not what it found: an empty catalogue list still
    // leads to the key listing.
    if (check.succeeded)
        HotUpdateSystem::StartUpdate();
    else
        engine::Log::Message(check.status);
    engine::Log::Message("Check Update End");
}

engine::Task<void> RunDoUpdate() {
    co_await ResourceStation::Init();
    CatalogueUpdateCheck check = co_await ResourceStation::Source().CheckForCatalogueUpdates();
    if (check.catalogues.empty()) {
        engine::Log::Message("last version");
        co_return;
    }
    // Owned jointly with the callback, so the float lives as long as the store keeps the callback,
    // whatever happens to this coroutine's frame.
    auto progress = std::make_shared<float>(0.0f);
    engine::Task<void> update = ResourceStation::Source().UpdateCatalogues(
        std::move(check.catalogues), [progress](float fraction) { *progress = fraction; });
    while (!update.IsCompleted()) {
        engine::Log::Message("updating, progress = " + engine::FloatText::Format(*progress));
        co_await engine::NextFrame();
    }
}

}  // namespace

void HotUpdateSystem::CheckUpdate() {
    RunCheckUpdate().Forget();
}

void HotUpdateSystem::StartUpdate() {
    engine::Log::Message("Update Resource Start");
    engine::Log::Message(kSeparator);
    for (const ResourceLocator& locator : ResourceStation::Source().ResourceLocators()) {
        for (const std::string& key : locator.keys)
            engine::Log::Message(key);
    }
    engine::Log::Message(kSeparator);
    engine::Log::Message("Update Resource Finish");
}

engine::RoutineHandle HotUpdateSystem::DoUpdate() {
    // Only the address counts: it is the same at every call and shared with no other object.
    static const char routineKey = 0;
    return engine::Routines::Start({engine::LifetimeRef::Forever(), &routineKey},
                                   [] { return RunDoUpdate(); });
}
