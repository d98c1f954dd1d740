#pragma once

#include <string>
#include <vector>

#include "core/services/eLoginPlatform.h"
#include "engine/text/JsonField.h"

// The account binding of this device. The password of an e-mail account is never part of it.
struct LocalAccountData {
    std::string AccountID;
    std::string Email;
    // Ids of the announcements the player has opened.
    std::vector<int> AnnouncementIDSeen;
    eLoginPlatform LoginPlatform = eLoginPlatform::Anonymously;

    bool operator==(const LocalAccountData&) const = default;

    BRIM_JSON_FIELDS(LocalAccountData, AccountID, Email, AnnouncementIDSeen, LoginPlatform)
};
