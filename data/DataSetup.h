#pragma once

// Registers what the data subsystem offers the start-up: the data tables and game texts, the
// player save, the device-local profile, the island layouts, the remote configuration and the
// table sync. The application calls it once after the engine started.
class DataSetup {
public:
    static void Register();
};
