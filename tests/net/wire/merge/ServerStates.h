/*
 * Builds wire records in code so that merge tests can start from a known server state. The small
 * builders set just the members the tests look at and leave the rest at the wire defaults;
 * FullState combines them with records of its own into one save. A test that needs a variation
 * takes the returned state and edits it, reaching into a dictionary with EntryOf. The tests
 * compare against the literal values used here, so changing a number means changing their
 * expectations too.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "net/wire/SaveRecords.h"

// Small server states for the merge tests.
namespace server_states {

// The entry under key; throws when the dictionary is nil or lacks the key.
template <class T>
T& EntryOf(wire::NullableDictionary<T>& dictionary, const std::string& key) {
    // The nil check must come first, since Find can be called only on a dictionary that is there.
    // Both failures end as a null pointer and share the throw below. Where T is an optional, the
    // entry found may itself be nil, and the caller has to know that before using it.
    T* entry = dictionary ? dictionary->Find(key) : nullptr;
    if (entry == nullptr)
        throw std::out_of_range("no entry " + key);
    // The reference leads into the dictionary itself, so a test can change a nested record in
    // place.
    return *entry;
}
// The same lookup for a state held as const; the entry can be read but not changed.
template <class T>
const T& EntryOf(const wire::NullableDictionary<T>& dictionary, const std::string& key) {
    const T* entry = dictionary ? dictionary->Find(key) : nullptr;
    if (entry == nullptr)
        throw std::out_of_range("no entry " + key);
    return *entry;
}

inline wire::UtcTime At(int year, int month, int day, int hour = 0) {
    // The result is dereferenced without a check, so callers must pass a real calendar date.
    // At(2026, 6, 1, 19) is 19:00 UTC on 1 June, and leaving out the hour gives midnight.
    return *wire::UtcTime::FromCivil(year, month, day, hour);
}

inline wire::ItemValueStateData Item(int id, int count) {
    return wire::ItemValueStateData{id, count};
}

inline wire::CharacterValueStateData Character(int id, int level) {
    wire::CharacterValueStateData character;
    character.ID = id;
    character.IsHave = true;
    character.Level = level;
    // Derived from the level so that the two members never match for a level above zero: level 7
    // gives 70.
    character.Stamina = 10 * level;
    return character;
}

inline wire::AreaValueStateData Area(int id, wire::eAreaState state) {
    wire::AreaValueStateData area;
    area.ID = id;
    area.SetState(state);
    return area;
}

inline wire::MissionValueStateData Mission(const std::string& id) {
    wire::MissionValueStateData mission;
    mission.ID = id;
    mission.SetWorkType(wire::eWorkType::MissionPoint);
    // The outer braces fill the nullable and the inner ones its list. The order of the two stacks
    // matters, as tests compare the whole list.
    mission.Reward = wire::NullableList<std::optional<wire::ItemValueStateData>>{{Item(1, 2), Item(3, 4)}};
    return mission;
}

inline wire::MapValueStateData Island(int id, int level) {
    wire::MapValueStateData map;
    map.ID = id;
    map.Level = level;
    return map;
}

// The record does not hold its dictionary key. The caller picks it, which lets a test file the
// same members under a key that does not match them.
inline wire::PlayerMissionProgressData Progress(int conditionID, const std::string& subID, int progress) {
    wire::PlayerMissionProgressData record;
    record.ConditionID = conditionID;
    record.ConditionSubID = subID;
    record.Progress = progress;
    return record;
}

inline wire::PlayerMissionRewardData Reward(const std::string& achievementID, int rewardState) {
    wire::PlayerMissionRewardData record;
    record.AchievementID = achievementID;
    record.RewardState = rewardState;
    record.FinishTime = At(2026, 5, 1);
    return record;
}

// A whole state: characters 1 and 2, their works, islands 0 and 1 with areas, a building, a
// mission and items, account items, one progress and one reward record.
inline wire::ApiSaveData FullState() {
    // The dictionaries and the profile are written through straight away, which relies on a fresh
    // ApiSaveData having them present and not nil.
    wire::ApiSaveData state;
    state.SID = "server-user";
    state.RequestToken = "token";
    state.AppVer = "2.0.0f1";
    state.LoginTime = At(2026, 6, 1, 19);
    state.RefreshPointTime = At(2026, 6, 1, 12);

    wire::PlayerInfoData& profile = *state.PlayerInfoData;
    profile.NickName = "ServerName";
    profile.PlayerHeadId = 3;
    profile.SongUnlockList = std::vector<int32_t>{5, 6};
    profile.PurchasedIDList = std::vector<wire::NullableString>{"pack.a"};
    profile.SearchPointFinishTimes = wire::Dictionary<int32_t>{{"300001", 2}};
    profile.ItemInfoStateDatas->TryAdd("100", wire::ItemInfoStateData{100, 9, {}});
    profile.MainProgress = 12;
    profile.DailyMusicCoin = 40;
    profile.M_DMCReset = 1;

    state.CharacterValueStateDatas->TryAdd("1", Character(1, 4));
    state.CharacterValueStateDatas->TryAdd("2", Character(2, 7));
    wire::WorkValueStateData work;
    work.CharID = 2;
    work.SetWorkType(wire::eWorkType::AreaExplore);
    // Names the mission added to island 0 below, so the work of character 2 points at a record
    // that exists in this state.
    work.MissionID = "Mission_0_3_AreaExplore";
    state.WorkValueStateDatas->TryAdd("2", work);

    // The island is filled completely before it is added to the state at the end of this block.
    wire::MapValueStateData island0 = Island(0, 3);
    island0.AreaStateDatas->TryAdd("1", Area(1, wire::eAreaState::Unlock));
    island0.AreaStateDatas->TryAdd("3", Area(3, wire::eAreaState::Exploring));
    wire::BuildingValueStateData building;
    building.ID = 10;
    building.Level = 2;
    island0.BuildingStateDatas->TryAdd("10", building);
    island0.MissionStateDatas->TryAdd("Mission_0_3_AreaExplore", Mission("Mission_0_3_AreaExplore"));
    island0.ItemStateDatas->TryAdd("200", Item(200, 5));
    island0.ItemStateDatas->TryAdd("201", Item(201, 6));
    island0.ResearchStateData->TryAdd("4", wire::ResearchValueStateData{4, 2, {}});
    island0.DramaRandomStateDatas->TryAdd("D1", wire::DramaRandomValueStateData{"D1", 7, {}});
    island0.EquipageStateDatas->TryAdd("E1", wire::EquipageValueStateData{"E1", 300, 2, 1, {}});
    // The 60 is simply stored; it is not worked out from the two dates, which lie a day apart.
    island0.FestivalStateData = wire::FestivalValueStateData{8, 0, At(2026, 6, 2), At(2026, 6, 3), 60, {}};
    state.MapValueStateDatas->TryAdd("0", island0);
    state.MapValueStateDatas->TryAdd("1", Island(1, 1));

    state.ItemValueStateDatas->TryAdd("100000", Item(100000, 500));
    state.ItemValueStateDatas->TryAdd("100004", Item(100004, 30));
    // The key joins the condition ID and the sub ID, 5 and "1", with an underscore.
    state.PlayerMissionProgressDatas->TryAdd("5_1", Progress(5, "1", 3));
    state.PlayerMissionRewardDatas->TryAdd("A1", Reward("A1", 1));
    return state;
}

}  // namespace server_states
