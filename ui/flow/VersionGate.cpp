/*
 * Decides whether this build may be played and, through the update message, leads to the store
 * page and the end of the application. Missing build settings block the player, while a missing
 * remote configuration is handed on as null.
 */
#include "ui/flow/VersionGate.h"

#include "core/settings/BaseSetting.h"
#include "core/settings/PreferenceSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "ui/flow/StorePageSetting.h"
#include "ui/services/UiServices.h"

bool VersionGate::Passes() {
    // Without the build settings there is no version of this build to compare.
    if (!BaseSetting::AssetFound()) {
        engine::Log::Error("VersionGate: the build settings " + BaseSetting::AssetPath() +
                           " are missing or unreadable; the version cannot be checked");
        return false;
    }
    // Nothing fetched or cached yet: nothing to compare with.
    const bool cached = !PreferenceSystem::RemoteConfigFile().empty();
    // The tables are asked for the remote configuration only when a cached file name exists.
    const bool passes =
        BaseSetting::Instance().CkeckVer(cached ? &UiServices::Tables()->RemoteConfig() : nullptr);
    if (!passes)
        engine::Log::Message("VersionGate: this version may no longer be played");
    return passes;
}

void VersionGate::ShowUpdateMessage() {
    UiServices::Messages()->GameUpdateInfo([] { CloseAction(); });
}

void VersionGate::CloseAction() {
    // The page is opened before Quit. With no network the application just quits.
    if (UiServices::Profile()->IsReachable())
        engine::Platform::OpenURL(StorePageSetting::Instance().For(engine::Platform::Kind()));
    engine::Platform::Quit();
}
