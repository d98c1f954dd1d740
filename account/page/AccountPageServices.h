#pragma once

#include <functional>
#include <memory>
#include <string>

#include "account/page/IAccountPageServices.h"

// Where the account page finds its services.
class AccountPageServices {
public:
    static IAccountPageServices& Current();
    // The same, shared (for a registration that wraps what served before).
    static std::shared_ptr<IAccountPageServices> Held();
    // Null puts the default back; so does an engine reset.
    static void Set(std::shared_ptr<IAccountPageServices> services);
    // What the default clipboard holds.
    static std::string DefaultClipboardText();

    // The avatar picker the default services open (the profile screens register theirs); it completes
    // with the head chosen.
    using PlayerHeadPicker = std::function<engine::Task<int>(int currentHeadId)>;
    static void SetPlayerHeadPicker(PlayerHeadPicker picker);
};
