#pragma once

#include <optional>
#include <string>

#include "core/base/Singleton.h"
#include "data/map/MapData.h"
#include "data/save/services/IslandSeedLayout.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/text/OrderedDictionary.h"

// Loads the layout documents of the playable islands once and hands them out by island id.
class MapDataSystem : public Singleton<MapDataSystem> {
public:
    static constexpr const char* FilePrefix = "MapData_";
    static constexpr const char* NotFoundSuffix = " Not Find!";

    // Key: island index (the loop index, not the document's ID).
    engine::OrderedDictionary<int, MapData> MapDatas;
    // Every document has been read.
    bool IsInit = false;

    // Loads MapData_0 .. MapData_(unlockClanCount - 1) one after another. A call while a load runs
    // completes with that load; after a completed load it returns at once. A document that is no
    // JSON ends the load with an error (documents read before it stay; IsInit stays false, so a
    // later call tries again). A document with members that do not read is logged member by member
    // and its island has no layout.
    engine::Task<void> InitMapData();
    // Null when the island was not loaded.
    const MapData* GetMapData(int id) const { return MapDatas.Find(id); }
    // What seeding a save reads of the island's layout; nothing when the island was not loaded.
    std::optional<IslandSeedLayout> GetIslandSeedLayout(int id) const;
    // How many loads of the documents started (a second one only after a failed load).
    int LoadRuns() const { return loadRuns_; }

private:
    engine::Task<void> RunLoad(engine::TaskCompletionSource<void> done);
    engine::Task<void> LoadDocuments();

    std::optional<engine::TaskCompletionSource<void>> inFlight_;
    engine::Task<void> run_;
    int loadRuns_ = 0;
};
