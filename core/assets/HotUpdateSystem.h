#pragma once

#include "engine/tasks/RoutineHandle.h"

// Maintenance of the asset catalogues: checking for and applying catalogue updates. Nothing in the game
// starts these. The desktop store is the local content, so a check always answers that there is no
// update and nothing downloaded is ever applied.
class HotUpdateSystem {
public:
    // Fire-and-forget: awaits the asset store, checks for updates, lists the catalogues' keys when the
    // check worked (StartUpdate) or logs the check's status, then logs "Check Update End".
    static void CheckUpdate();
    // Logs every key of every resource locator between separator lines; changes nothing.
    static void StartUpdate();
    // A routine: waits for the asset store, checks for updates and logs "last version" when there is
    // none; otherwise updates those catalogues, logging the progress every frame until done.
    static engine::RoutineHandle DoUpdate();
};
