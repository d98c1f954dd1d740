#pragma once

// Registers what the data tables offer other subsystems at start-up: TableManager::Init for the
// start-up sequence and the tables the game texts read.
class DataTableServices {
public:
    static void Register();
};
