/*
 * Holds one lazily read instance of each data table in a single static AllTables. The getters go
 * through Ensure, which creates and reads a table on first use, and both Reset and the engine's
 * reset hook drop them all. References handed out earlier are invalid after that, so fetch them
 * again.
 */
#include "tools/mapeditor/store/MapEditorTables.h"

#include <optional>

#include "engine/base/FrameHooks.h"

namespace {

template <typename Table>
struct Held {
    std::optional<Table> table;
    bool loaded = false;
};

struct AllTables {
    Held<ItemTable> items;
    Held<OptionEventTable> optionEvents;
    Held<BuildingTable> buildings;
    Held<SearchPointTable> searchPoints;
    Held<DialogueTable> dialogues;
    Held<GameTaskTable> gameTasks;
};

AllTables& Tables() {
    static AllTables tables;
    // A static initialiser runs once, so the hook is added a single time however often Tables is
    // called.
    static const bool resetRegistered = [] {
        engine::FrameHooks::AddResetHook([] { tables = {}; });
        return true;
    }();
    (void)resetRegistered;
    return tables;
}

template <typename Table>
const Table& Ensure(Held<Table>& held) {
    // Tests for the table, not for loaded: a failed Init is not tried again until a reset.
    if (!held.table) {
        held.table.emplace();
        held.loaded = held.table->Init();
    }
    return *held.table;
}

}  // namespace

const ItemTable& MapEditorTables::Items() {
    return Ensure(Tables().items);
}

const OptionEventTable& MapEditorTables::OptionEvents() {
    return Ensure(Tables().optionEvents);
}

const BuildingTable& MapEditorTables::Buildings() {
    return Ensure(Tables().buildings);
}

const SearchPointTable& MapEditorTables::SearchPoints() {
    return Ensure(Tables().searchPoints);
}

const DialogueTable& MapEditorTables::Dialogues() {
    return Ensure(Tables().dialogues);
}

const GameTaskTable& MapEditorTables::GameTasks() {
    return Ensure(Tables().gameTasks);
}

bool MapEditorTables::ItemsLoaded() {
    Items();
    return Tables().items.loaded;
}

bool MapEditorTables::OptionEventsLoaded() {
    OptionEvents();
    return Tables().optionEvents.loaded;
}

void MapEditorTables::Reset() {
    Tables() = {};
}
