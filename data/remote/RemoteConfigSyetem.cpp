/*
 * Keeps a typed copy of the remote values in memory and mirrors it as JSON text in the
 * preferences. The first data() call reads that text; UpdateCached then lays the fetched values
 * over the copy and writes it back. Each look-up falls back to the value already held, so an empty
 * or partial configuration leaves the last known values in place.
 */
#include "data/remote/RemoteConfigSyetem.h"

#include <string>

#include "core/base/SingletonReset.h"
#include "core/settings/PreferenceSystem.h"
#include "data/remote/RemoteSyetem.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/text/JsonText.h"

void RemoteConfigSyetem::EnsureResetHook() {
    static const bool registered = [] {
        SingletonReset::Register([] { RemoteConfigSyetem::Reset(); });
        return true;
    }();
    (void)registered;
}

void RemoteConfigSyetem::Reset() {
    _data.reset();
}

RemoteConfigDate& RemoteConfigSyetem::data() {
    if (!_data)
        LoadCached();
    return *_data;
}

void RemoteConfigSyetem::LoadCached() {
    EnsureResetHook();
    // Defaults go in first, so data() has an object to return even when the cache is empty or does
    // not read.
    _data = RemoteConfigDate{};
    const std::string text = PreferenceSystem::RemoteConfigFile();
    if (text.empty())
        return;
    auto read = engine::JsonText::Read<RemoteConfigDate>(text);
    // Only an Invalid text is warned about and backed up; a status other than Ok and Invalid
    // leaves the defaults silently.
    if (read.status == engine::JsonReadStatus::Ok) {
        _data = std::move(read.value);
    } else if (read.status == engine::JsonReadStatus::Invalid) {
        engine::Log::Warning(ParseFailedWarning);
        PreferenceSystem::Store().SetString(UnreadableBackupKey, text);
    }
}

void RemoteConfigSyetem::UpdateCached() {
    RemoteConfigDate& values = data();
    values.Ver = RemoteSyetem::GetFloat("Ver", values.Ver);
    values.MinVer = RemoteSyetem::GetInt("MinVer", values.MinVer);
    values.Fix = RemoteSyetem::GetInt("Fix", values.Fix);
    values.BanVer = RemoteSyetem::GetFloat("BanVer", values.BanVer);
    values.BanMinVer = RemoteSyetem::GetInt("BanMinVer", values.BanMinVer);
    values.BanFix = RemoteSyetem::GetInt("BanFix", values.BanFix);
    values.Announcement1 = RemoteSyetem::GetJson("Announcement1", values.Announcement1);
    values.Announcement_iOS1 = RemoteSyetem::GetJson("Announcement_iOS1", values.Announcement_iOS1);
    values.Announcement_And1 = RemoteSyetem::GetJson("Announcement_And1", values.Announcement_And1);
    values.UseCuponCode_iOS = RemoteSyetem::GetBool("UseCuponCode_iOS", values.UseCuponCode_iOS);
    // Has to follow the plain keys, which would otherwise overwrite the suffixed values, and
    // precede the write, so that the cache holds the final numbers.
    ApplyPlatformOverrides(values);
    PreferenceSystem::SetRemoteConfigFile(engine::JsonText::Write(values));
}

// A triple of suffixed version keys replaces the plain values only when all three are present.
void RemoteConfigSyetem::ApplyPlatformOverrides(RemoteConfigDate& values) {
    const std::string suffix = PlatformSuffix;
    // With VerG and MinVerG present but FixG missing, the plain three stand. HasKey tests presence
    // alone, so a suffixed value of the wrong type still passes and its getter then falls back to
    // the plain value.
    if (RemoteSyetem::HasKey("Ver" + suffix) && RemoteSyetem::HasKey("MinVer" + suffix) &&
        RemoteSyetem::HasKey("Fix" + suffix)) {
        values.Ver = RemoteSyetem::GetFloat("Ver" + suffix, values.Ver);
        values.MinVer = RemoteSyetem::GetInt("MinVer" + suffix, values.MinVer);
        values.Fix = RemoteSyetem::GetInt("Fix" + suffix, values.Fix);
    }
    if (RemoteSyetem::HasKey("BanVer" + suffix) && RemoteSyetem::HasKey("BanMinVer" + suffix) &&
        RemoteSyetem::HasKey("BanFix" + suffix)) {
        values.BanVer = RemoteSyetem::GetFloat("BanVer" + suffix, values.BanVer);
        values.BanMinVer = RemoteSyetem::GetInt("BanMinVer" + suffix, values.BanMinVer);
        values.BanFix = RemoteSyetem::GetInt("BanFix" + suffix, values.BanFix);
    }
}
