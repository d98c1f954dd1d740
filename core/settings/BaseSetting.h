#pragma once

#include <string>

#include "core/base/SettingAssetSingleton.h"
#include "core/settings/RemoteConfigDate.h"
#include "engine/text/JsonField.h"

// The build settings asset: version, game-server choice and time-out, island count, switches.
class BaseSetting : public SettingAssetSingleton<BaseSetting> {
public:
    enum class eServerPath { release1 = 0, release2 = 1, test = 2 };

    // The build's version: major.minor, then the minor version and the fix number.
    struct appVer {
        float Ver = 0.0f;
        int MinVer = 0;
        int Fix = 0;
        BRIM_JSON_FIELDS(appVer, Ver, MinVer, Fix)
    };

    appVer _appVer;
    bool useServerAPI = false;
    eServerPath serverPath = eServerPath::release1;
    bool enableSkills = false;
    bool enableStore = false;
    int unlockClanCount = 1;
    float serverTimerOutSec = 10.0f;
    bool adTest = false;

    BRIM_JSON_FIELDS(BaseSetting, _appVer, useServerAPI, serverPath, enableSkills, enableStore,
                     unlockClanCount, serverTimerOutSec, adTest)

    const appVer& AppVer() const { return _appVer; }
    // "Ver 1.2.3f4", then "R" without the server API, then "_And" or "_iOS" on phones.
    std::string VerString() const;
    // The asset's choice of the server game-API set (the shipped desktop asset chooses local mode).
    bool UseServerAPI() const { return useServerAPI; }
    // Always true, whatever the asset holds.
    bool EnableStore() const { return true; }
    // The asset's endpoint, with `test` answered as `release1`.
    eServerPath ServerPath() const;
    bool EnableSkills() const { return enableSkills; }
    int UnlockClanCount() const { return unlockClanCount; }
    float ServerTimeOutSec() const { return serverTimerOutSec; }
    bool AdTest() const { return adTest; }

    // The version gate: true without remote data; false when the build is below the lowest allowed
    // version or equals the banned one.
    bool CkeckVer(const RemoteConfigDate* data) const;
    bool CkeckVer(const RemoteConfigDate& data) const { return CkeckVer(&data); }
    // True when the build's version is at least the given one.
    bool CkeckVer(float ver, int minver, int fix) const;
    // False only when the build's version equals the given one in all three parts.
    bool CkeckVerBan(float ver, int minver, int fix) const;
};
