#pragma once

#include "data/tables/island/BuildingTable.h"
#include "data/tables/items/ItemTable.h"
#include "data/tables/story/DialogueTable.h"
#include "data/tables/story/OptionEventTable.h"
#include "data/tables/tasks/GameTaskTable.h"
#include "data/tables/tasks/SearchPointTable.h"

// The editor's own instances of the game's data tables, each read from the content's "GData" the first
// time it is asked for and kept for the run. A table that does not read (logged by the table) stays
// empty, and its Loaded answers false.
class MapEditorTables {
public:
    static const ItemTable& Items();
    static const OptionEventTable& OptionEvents();
    static const BuildingTable& Buildings();
    static const SearchPointTable& SearchPoints();
    static const DialogueTable& Dialogues();
    static const GameTaskTable& GameTasks();

    // Whether the table read (asks for it first).
    static bool ItemsLoaded();
    static bool OptionEventsLoaded();

    // Forgets every table read so far.
    static void Reset();
};
