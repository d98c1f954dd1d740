#pragma once

#include "net/wire/EnvelopeRecords.h"

// The task missions the server makes before the device shows them: every island of a new user's state
// gets its game-task and activity-task records (rewards and challenges drawn by the tasks' own rule)
// before the device first reads the state, so the markers show the records the server's collects pay.
// The data tables and the island layouts must be loaded.
class TaskMissionSeeding {
public:
    // Makes the records the state lacks; true when one was made (the state is left as it was otherwise).
    static bool Make(wire::ApiSaveData& state);
};
