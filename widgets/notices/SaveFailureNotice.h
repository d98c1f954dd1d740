#pragma once

#include "engine/storage/StoreHealth.h"

// Tells the player, once per run and through the message popup, that progress cannot be saved and
// why, as soon as the save or the preferences first fail to be written (engine::StoreHealth). The
// stores go on trying at every save point; the notice is not repeated.
class SaveFailureNotice {
public:
    // The "UI" entry of the body: {0} the folder, {1} the system's reason.
    static constexpr const char* BodyKey = "Error_SaveFailed";

    // Follows StoreHealth from now on (once per process); a failure already known is told at once.
    static void Install();
    // Whether the player was told in this run.
    static bool Told();

private:
    static void Tell(const engine::StoreHealth::Failure& failure);
};
