#pragma once

#include <functional>
#include <memory>
#include <string>

#include "account/page/IAccountPageServices.h"

// Where the account page finds its services (the account set-up fills DesktopAccountPageServices, the
// missions theirs over it) and the avatar picker (the profile screens'). Reading a slot nobody filled
// stops the program with its name. Null empties a slot; so does an engine reset.
class AccountPageServices {
public:
    static IAccountPageServices& Current();
    // The same, shared (for a registration that wraps what served before).
    static std::shared_ptr<IAccountPageServices> Held();
    static void Set(std::shared_ptr<IAccountPageServices> services);

    // The avatar picker DesktopAccountPageServices opens; it completes with the head chosen.
    using PlayerHeadPicker = std::function<engine::Task<int>(int currentHeadId)>;
    static PlayerHeadPicker Picker();
    static void SetPlayerHeadPicker(PlayerHeadPicker picker);
};
