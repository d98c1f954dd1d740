#pragma once

#include <functional>

#include "engine/tasks/Task.h"

// What the player is told about the sign-in password kept on the device: that it could not be saved
// ("PasswordNotStored"), or, after a sign-out or a deletion, that it could not be removed
// ("PasswordNotRemoved").
class PasswordNotices {
public:
    // Shows the notice when the password is held nowhere.
    static void Stored(bool kept);
    // Once the latest removal of the password has ended: `next` at once when it went, else after the
    // player closed the notice that it stayed.
    static engine::Task<void> AfterRemoval(std::function<void()> next);
};
