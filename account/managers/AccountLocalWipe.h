#pragma once

// What sign-out and deletion remove from the device, in this order: the player save (and the
// document preferences), the device-local profile with the password of its e-mail account, and the
// song records. The data in memory stays; the save is no longer written in this run.
class AccountLocalWipe {
public:
    static void Run();
};
