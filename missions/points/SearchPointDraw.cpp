/*
 * Draws search points for a hunting area and rolls their rewards, using the numbers held in
 * numbers_. A draw first builds a pool of ids in which an id's number of copies is its weight,
 * then RollFrom picks one entry. MathSPPoint combines these steps to give a mission a special
 * point or a choice event. Results go into the caller's list or mission, and nothing is saved
 * here.
 */
#include "missions/points/SearchPointDraw.h"

#include <algorithm>
#include <string>

#include "core/util/CommonMethod.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "island/base/work/IslandRecords.h"

namespace {

const SearchPointData* PointRow(int id) {
    return TableManager::SearchPointTable.GetData(id);
}

}  // namespace

int SearchPointDraw::CombineValue(int mapLevel, int buildingLookoutLevel) const {
    // With 25 for each number, island level 2 and lookout level 1 give 50 + 25 + 25 = 100.
    // IsAttrbuteSmaller then admits a requirement of 100 and refuses 101 unless a bonus is added.
    return mapLevel * numbers_.MapLevelAdd + buildingLookoutLevel * numbers_.BuildingLookoutLevelAdd +
           numbers_.BaseCombineValue;
}

bool SearchPointDraw::IsAttrbuteSmaller(int attribute, int attributeValue, int mapLevel,
                                        int buildingLookoutLevel, int bonusCombineValue) const {
    // An attribute of -1 means the row has no such requirement, so its value is ignored.
    return attribute == -1 ||
           CombineValue(mapLevel, buildingLookoutLevel) + bonusCombineValue >= attributeValue;
}

// Ids without a table row are dropped before admits sees them, so the predicate can rely on a real
// row.
std::vector<int> SearchPointDraw::Pool(const HuntAreaSetting& hunt,
                                       const std::function<bool(const SearchPointData&)>& admits,
                                       bool doReapeat) {
    std::vector<int> pool;
    for (const auto& [id, entry] : hunt.AreaSearchPointDatas) {
        const SearchPointData* row = PointRow(id);
        if (row == nullptr || !admits(*row))
            continue;
        // With doReapeat, InPoolCount1 is the weight: counts of 3 and 1 give the first id three
        // chances in four, and 0 leaves an id out. Without it, an admitted id appears once, even
        // at count 0. The clamp matters because a negative count cast to size_t would become a
        // huge number of copies.
        pool.insert(pool.end(), static_cast<size_t>(doReapeat ? std::max(entry.InPoolCount1, 0) : 1), id);
    }
    return pool;
}

std::vector<int> SearchPointDraw::LevelPool(const HuntAreaSetting& hunt, int mapLevel,
                                            int buildingLookoutLevel, int bonusCombineValue,
                                            bool doReapeat) const {
    return Pool(
        hunt,
        [&](const SearchPointData& row) {
            return IsAttrbuteSmaller(row.Attribute1, row.Attribute1_Value, mapLevel, buildingLookoutLevel,
                                     bonusCombineValue) &&
                   IsAttrbuteSmaller(row.Attribute2, row.Attribute2_Value, mapLevel, buildingLookoutLevel,
                                     bonusCombineValue);
        },
        doReapeat);
}

// Takes the pool by value because it shuffles it. An empty pool returns EmptyPoolSearchPointID, so
// callers get an id in either case.
int SearchPointDraw::RollFrom(std::vector<int> pool) {
    if (pool.empty())
        return EmptyPoolSearchPointID;
    CommonMethod::RandomSort(pool);
    return CommonMethod::GetRandomElement(pool);
}

int SearchPointDraw::MapLevel(int mapID) {
    const MapValueStateData* map = IslandRecords::FindMap(mapID);
    // An island without a saved record counts at the level of a default-constructed one.
    return map != nullptr ? map->Level : MapValueStateData().Level;
}

int SearchPointDraw::RandomSearchPointID(const HuntAreaSetting& hunt, int mapLevel, int buildingLookoutLevel,
                                         int bonusCombineValue) const {
    return RollFrom(LevelPool(hunt, mapLevel, buildingLookoutLevel, bonusCombineValue, true));
}

int SearchPointDraw::RandomSearchPointID_HuntOnly(const HuntAreaSetting& hunt, int mapLevel,
                                                  int buildingLookoutLevel, int bonusCombineValue) const {
    std::vector<int> pool = LevelPool(hunt, mapLevel, buildingLookoutLevel, bonusCombineValue, true);
    // Filtering after the weighted pool is built keeps the relative weights of the hunt points
    // that remain. If none remain, RollFrom returns its empty-pool id.
    std::erase_if(pool, [](int id) {
        const SearchPointData* row = PointRow(id);
        return row == nullptr || row->Type != SearchPointTable::TypeHunt;
    });
    return RollFrom(std::move(pool));
}

bool SearchPointDraw::IsAddReward(int itemID, float percent, int minCount, int maxCount,
                                  std::vector<ItemValueStateData>& rewardItems) const {
    if (itemID == NoneItemID)
        return false;
    // percent is on a 0 to 100 scale: 30 passes when the random value is at most 0.3.
    if (engine::Random::Value() > percent / 100.0f)
        return false;
    // The + 1 lets maxCount itself be drawn. The multiplier applies after the draw, so a range of
    // 1 to 3 with a multiplier of 2 pays 2, 4 or 6.
    const int count = engine::Random::Range(minCount, maxCount + 1);
    rewardItems.emplace_back(itemID, count * numbers_.RewardCountMultiplier);
    return true;
}

void SearchPointDraw::MathRewardItem(int searchPointID, bool isLast,
                                     std::vector<ItemValueStateData>& rewardItems) const {
    const SearchPointData* row = PointRow(searchPointID);
    if (row == nullptr) {
        engine::Log::Warning(std::string(numbers_.Owner) + ": search point " + std::to_string(searchPointID) +
                             " has no row; no reward rolled");
        return;
    }
    const auto slot = [&](int itemID, int percent, int minCount, int maxCount) {
        return IsAddReward(itemID, static_cast<float>(percent), minCount, maxCount, rewardItems) ? 1 : 0;
    };
    // Slots 3 and 2 are rolled before slot 1, because their success decides whether slot 1 is
    // tried. At most two can have paid by then, so the limit of 5 lets a last point always try
    // slot 1, while another point skips it once both have paid. That caps them at three and two
    // rewards.
    int paid = slot(row->Item_Id3, row->Percent_3, row->Item_Countmin3, row->Item_Countmax3);
    paid += slot(row->Item_Id2, row->Percent_2, row->Item_Countmin2, row->Item_Countmax2);
    if (paid < (isLast ? 5 : 2))
        slot(row->Item_Id1, row->Percent_1, row->Item_Countmin1, row->Item_Countmax1);
}

void SearchPointDraw::MathSPPoint(const HuntAreaSetting& hunt, int mapID,
                                  MissionValueStateData& mission) const {
    // Old results are cleared first, so the early returns below leave no special content behind.
    // Afterwards at most one of SPPointData and SPEventData is set.
    mission.SPPointData.reset();
    mission.SPEventData.reset();
    mission.SPClear = 0;
    // A special point is rolled unless a random value reaches 1 (practically always).
    if (!(engine::Random::Value() < 1.0f))
        return;
    engine::Log::Message("計算特殊點");
    if (engine::Random::Value() < 0.5f) {
        engine::Log::Message("生成SP挑戰事件");
        const int level = MapLevel(mapID);
        const int lookout = numbers_.LookoutLevel(mapID);
        // The bonus raises the combined value for this draw only, admitting harder hunt points
        // than the island's levels alone would.
        const int id = RandomSearchPointID_HuntOnly(hunt, level, lookout, SPPointBonusCombineValue);
        SearchPointWorkingData point(id);
        MathRewardItem(id, false, point.RewardItems);
        mission.SPPointData = std::move(point);
        return;
    }
    engine::Log::Message("生成選項事件");
    // Without choice events in the hunting area, the mission gets neither kind of special content;
    // the roll does not fall back to a special point.
    if (hunt.ChooseEventIDList.empty())
        return;
    SPEventPointData event;
    event.ChoosetEventID = CommonMethod::GetRandomElement(hunt.ChooseEventIDList);
    mission.SPEventData = std::move(event);
}
