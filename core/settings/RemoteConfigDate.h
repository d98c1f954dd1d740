#pragma once

#include <string>

#include "engine/text/JsonField.h"

// The cached remote values: the lowest allowed and the banned version, the reward-code switch and
// the announcement lists (JSON texts). Read by the version gate; filled by the remote configuration.
struct RemoteConfigDate {
    float Ver = 0.0f;
    int MinVer = 0;
    int Fix = 0;
    float BanVer = 0.0f;
    int BanMinVer = 0;
    int BanFix = 0;
    bool UseCuponCode_iOS = false;
    std::string Announcement1 = "{}";
    std::string Announcement_iOS1 = "{}";
    std::string Announcement_And1 = "{}";

    BRIM_JSON_FIELDS(RemoteConfigDate, Ver, MinVer, Fix, BanVer, BanMinVer, BanFix, UseCuponCode_iOS,
                     Announcement1, Announcement_iOS1, Announcement_And1)
};
