/*
 * Reads the numbered layout documents in sequence and turns a stored layout into the plain rows a
 * new save is seeded from. InitMapData lets overlapping callers share one run: the first starts
 * RunLoad, and all of them wait on the completion in inFlight_. RunLoad wraps LoadDocuments and
 * turns its outcome into the state and the signal that callers see. The lookups read only
 * MapDatas, so they answer from whatever has been stored so far.
 */
#include "data/map/MapDataSystem.h"

#include <exception>
#include <stdexcept>

#include "core/assets/ResourceStation.h"
#include "core/assets/TextAsset.h"
#include "core/settings/BaseSetting.h"
#include "data/save/services/SaveDataServices.h"
#include "engine/base/Log.h"

engine::Task<void> MapDataSystem::InitMapData() {
    if (IsInit)
        co_return;
    if (!inFlight_) {
        engine::TaskCompletionSource<void> pending;
        inFlight_ = pending;
        run_ = RunLoad(pending);
    }
    engine::TaskCompletionSource<void> pending = *inFlight_;
    co_await pending.Task();
}

engine::Task<void> MapDataSystem::RunLoad(engine::TaskCompletionSource<void> done) {
    ++loadRuns_;
    std::exception_ptr failure;
    try {
        co_await LoadDocuments();
    } catch (...) {
        failure = std::current_exception();
    }
    // Cleared before either signal, so a caller resumed by a failure that calls InitMapData again
    // starts a new run instead of joining the finished one. For the same reason IsInit is set
    // before SetResult.
    inFlight_.reset();
    if (failure) {
        done.SetException(failure);
        co_return;
    }
    IsInit = true;
    done.SetResult();
}

engine::Task<void> MapDataSystem::LoadDocuments() {
    const int islandCount = BaseSetting::Instance().UnlockClanCount();
    const std::string version = SaveDataServices::ApplicationVersion();
    for (int i = 0; i < islandCount; ++i) {
        const std::string name = FilePrefix + std::to_string(i);
        auto asset = co_await ResourceStation::LoadAsset<TextAsset>(eBundle::TextAsset, name,
                                                                    sFileExtension::TextAsset_JSON);
        // A missing document costs only its own island: the loop goes on and the load can still
        // end with IsInit true.
        if (!asset) {
            engine::Log::Error(name + NotFoundSuffix);
            continue;
        }
        auto parsed = MapData::Parse(asset->text, i, version);
        // Text that does not parse ends the whole run. With 4 islands and a failure at i = 1, the
        // log names islands 1 to 3, and a layout already stored for island 0 stays.
        if (!parsed.map) {
            const std::string problem = name + ".json is not a layout document: " + parsed.error;
            engine::Log::Error(problem + "; islands " + std::to_string(i) + " to " +
                               std::to_string(islandCount - 1) + " have no layout");
            throw std::runtime_error(problem);
        }
        if (!parsed.problems.empty()) {
            // Parts missing or misplaced would be played as if the island were so: not built at all.
            for (const std::string& problem : parsed.problems)
                engine::Log::Error(name + ".json " + problem);
            engine::Log::Error(name + ".json has members that do not read; island " + std::to_string(i) +
                               " has no layout");
            continue;
        }
        MapDatas.Set(i, std::move(*parsed.map));
    }
}

std::optional<IslandSeedLayout> MapDataSystem::GetIslandSeedLayout(int id) const {
    const MapData* map = GetMapData(id);
    if (map == nullptr)
        return std::nullopt;
    // Rows are copied out under the ID each record carries, not under its dictionary key, and the
    // area rank becomes its number, such as 2 for R2.
    IslandSeedLayout layout;
    for (const auto& [key, area] : map->AreaSettings)
        layout.Areas.push_back({area.ID, static_cast<int>(area.AreaRank), area.UnlockLevel});
    for (const auto& [key, site] : map->BuildingSettings)
        layout.BuildingSites.push_back({site.ID, site.AreaID, site.BuildingType});
    for (const auto& [key, hunt] : map->HuntAreaSetting)
        layout.HuntAreas.push_back({hunt.ID, hunt.AreaID, hunt.CostStamina});
    for (const auto& [key, point] : map->GameTaskPointSettings)
        layout.GameTaskPoints.push_back({point.ID, point.GameTaskID, point.AreaID});
    return layout;
}
