/*
 * Translates a user's state between the local save types and the wire records, in both directions.
 * Going to local, the merge helper does the work and the user id is set afterwards. Going to wire,
 * a new record is built from the top down: the save's dictionaries are walked with one converter
 * per record type, and those converters call each other for nested records such as a map's
 * buildings or a building's equipment. Times pass through one shared conversion and enumerations
 * travel as their integer values. The local and wire types often share a name, so the wire::
 * prefix is what tells them apart.
 */
#include "tools/devserver/ServerStateForm.h"

#include <string>

#include "net/wire/merge/ApiResponseDataHelper.h"

namespace {

// Used for account items, island items, reward lists and a work place's reward, so a change here
// reaches all of them.
wire::ItemValueStateData Item(const ItemValueStateData& item) {
    return wire::ItemValueStateData{item.ID, item.Cnt};
}

// Wire lists of records allow null elements, hence the optional around each item; the ones built
// here are always filled. An empty input gives a list that is present and empty, not an absent
// one.
wire::NullableList<std::optional<wire::ItemValueStateData>> Items(
    const std::vector<ItemValueStateData>& items) {
    std::vector<std::optional<wire::ItemValueStateData>> list;
    list.reserve(items.size());
    for (const ItemValueStateData& item : items)
        list.emplace_back(Item(item));
    return list;
}

// Relies on the nullable list being constructible from a vector. The values are copied, and an
// empty vector still yields a present list.
template <class T>
wire::NullableList<T> List(const std::vector<T>& values) {
    return values;
}

// Separate from List because the wire's text elements are nullable, so each string has to be
// converted to another element type.
wire::NullableList<wire::NullableString> Texts(const std::vector<std::string>& values) {
    std::vector<wire::NullableString> list(values.begin(), values.end());
    return list;
}

// Turns a local dictionary into a wire one whose value type is whatever the converter returns, so
// a new record type needs only a converter. Wire keys are text: a string key is kept and a numeric
// key such as 12 becomes "12", the same form the player rules use to look up an item.
template <class Key, class Local, class Convert>
auto Dictionary(const engine::OrderedDictionary<Key, Local>& local, Convert convert) {
    using Wire = decltype(convert(std::declval<const Local&>()));
    wire::Dictionary<std::optional<Wire>> dictionary;
    for (const auto& [key, value] : local) {
        // The choice has to be made at compile time, because std::to_string does not accept a
        // string and the other branch would not compile for string keys.
        if constexpr (std::is_same_v<Key, std::string>)
            dictionary.Set(key, convert(value));
        else
            dictionary.Set(std::to_string(key), convert(value));
    }
    return wire::NullableDictionary<std::optional<Wire>>(std::move(dictionary));
}

// The result is always filled; the optional return type lets it go straight into the mission's
// nullable list and its special point. A point without a music challenge leaves that wire field at
// its default.
std::optional<wire::SearchPointWorkingData> Point(const SearchPointWorkingData& point) {
    wire::SearchPointWorkingData server;
    server.ID = point.ID;
    server.RewardItems = Items(point.RewardItems);
    if (point.MusicChallengeData) {
        wire::MusicChallengeData challenge;
        challenge.SongId = point.MusicChallengeData->SongId;
        challenge.Rare = point.MusicChallengeData->Rare;
        challenge.CondMode = point.MusicChallengeData->CondMode;
        challenge.DiffMode = point.MusicChallengeData->DiffMode;
        server.MusicChallengeData = challenge;
    }
    return server;
}

}  // namespace

// The tick conversion can fail, and a time it does not accept becomes the wire's minimum time.
// Callers therefore always get a value and need no error path.
wire::UtcTime ServerStateForm::Time(engine::DateTime time) {
    return wire::UtcTime::FromTicks(time.Ticks()).value_or(wire::UtcTime::Min());
}

// The state is copied into the optional that the merge expects, so the caller's record is not
// touched. A state without a user id gives a save with an empty one.
SaveData ServerStateForm::ToLocal(const wire::ApiSaveData& state) {
    SaveData save = ApiResponseDataHelper::MergeApiSaveData(std::optional<wire::ApiSaveData>(state));
    // The device's merge keeps its own user id; the server's form is the user's state itself.
    save.SID = state.SID.value_or(std::string());
    return save;
}

wire::PlayerInfoData ServerStateForm::Profile(const PlayerInfoData& profile) {
    wire::PlayerInfoData server;
    server.NickName = profile.NickName;
    server.PlayerHeadId = profile.PlayerHeadId;
    server.PurchasedIDList = Texts(profile.PurchasedIDList);
    server.PlayerHeadList = List(profile.PlayerHeadList);
    server.SongUnlockList = List(profile.SongUnlockList);
    server.ChartNUnlockList = List(profile.ChartNUnlockList);
    server.ChartHUnlockList = List(profile.ChartHUnlockList);
    server.ChartMUnlockList = List(profile.ChartMUnlockList);
    server.ChartSPUnlockList = List(profile.ChartSPUnlockList);
    server.SearchPointUnlockList = List(profile.SearchPointUnlockList);
    server.DialogueUnlcokList = Texts(profile.DialogueUnlcokList);
    server.FinishGameTaskList = Texts(profile.FinishGameTaskList);
    // Filled by hand because these values are plain integers, while the Dictionary helper wraps
    // each value in an optional. The keys are passed on as they are.
    wire::Dictionary<int32_t> finishTimes;
    for (const auto& [key, times] : profile.SearchPointFinishTimes)
        finishTimes.Set(key, times);
    server.SearchPointFinishTimes = std::move(finishTimes);
    // The third member of the wire record is left empty; only the id and the reward count come
    // from the local record.
    server.ItemInfoStateDatas = Dictionary(profile.ItemInfoStateDatas, [](const ItemInfoStateData& info) {
        return wire::ItemInfoStateData{info.ID, info.RewardTimes, {}};
    });
    server.MainProgress = profile.MainProgress;
    server.DailyMusicCoin = profile.DailyMusicCoin;
    server.DailyMusicCoinLv = profile.DailyMusicCoinLv;
    server.Ads_CfSkip = profile.Ads_CfSkip;
    server.Ads_MPSkip = profile.Ads_MPSkip;
    server.Ads_DMCReset = profile.Ads_DMCReset;
    server.M_DMCReset = profile.M_DMCReset;
    return server;
}

// Equipment is carried in two places: the dictionary of slots, and the character's own EquMapID,
// EquTimeE and EquID. Both are copied as they stand, with no attempt to make one agree with the
// other.
wire::CharacterValueStateData ServerStateForm::Character(const CharacterValueStateData& character) {
    wire::CharacterValueStateData server;
    server.ID = character.ID;
    server.IsHave = character.IsHave;
    server.Stamina = character.Stamina;
    server.RecoverTimeS = Time(character.RecoverTimeS);
    server.RecoverTimeE = Time(character.RecoverTimeE);
    server.Level = character.Level;
    server.Exp = character.Exp;
    server.CharacterEquValueDatas =
        Dictionary(character.CharacterEquValueDatas, [](const CharacterEquValueData& slot) {
            wire::CharacterEquValueData equipment;
            equipment.MapID = slot.MapID;
            equipment.EquID = slot.EquID;
            equipment.EquTimeE = Time(slot.EquTimeE);
            return equipment;
        });
    server.EquMapID = character.EquMapID;
    server.EquTimeE = Time(character.EquTimeE);
    server.EquID = character.EquID;
    return server;
}

wire::WorkValueStateData ServerStateForm::Work(const WorkValueStateData& work) {
    wire::WorkValueStateData server;
    server.CharID = work.CharID;
    // The enumeration is sent as its number, so renumbering the local enumerators would change the
    // meaning of states already stored. The same holds for the other Serial fields in these
    // converters.
    server.SerialWorkType = static_cast<int32_t>(work.WorkType);
    server.MapID = work.MapID;
    server.PlaceID = work.PlaceID;
    server.MissionID = work.MissionID;
    server.Mode = work.Mode;
    server.UseItem = work.UseItem;
    server.NowFest = work.NowFest;
    return server;
}

wire::AreaValueStateData ServerStateForm::Area(const AreaValueStateData& area) {
    wire::AreaValueStateData server;
    server.ID = area.ID;
    server.SerialState = static_cast<int32_t>(area.State);
    server.CharID = area.CharID;
    server.StartTime = Time(area.StartTime);
    server.EndTime = Time(area.EndTime);
    server.TotalSec = area.TotalSec;
    return server;
}

// Besides its own fields a building carries four nested records: production queue, campfire,
// lookout and work place. Each is assigned whatever the building's kind, so a reader of the wire
// form finds all four present.
wire::BuildingValueStateData ServerStateForm::Building(const BuildingValueStateData& building) {
    wire::BuildingValueStateData server;
    server.ID = building.ID;
    server.Level = building.Level;
    server.SerialState = static_cast<int32_t>(building.State);
    server.SerialSubState = static_cast<int32_t>(building.SubState);
    server.CharID = building.CharID;
    server.UpgradeID = building.UpgradeID;
    server.StartTime = Time(building.StartTime);
    server.EndTime = Time(building.EndTime);
    server.TotalSec = building.TotalSec;
    wire::BuildingMakeValueValueStateData queue;
    const BuildingMakeValueValueStateData& make = building.BuildingMakeStateData;
    queue.ProductSpace = make.ProductSpace;
    queue.FinishProductList = List(make.FinishProductList);
    queue.WaitProductList = List(make.WaitProductList);
    // The local queue holds its running product by value, so a progress record is written even
    // when nothing is being made, with whatever id and times the local one has.
    wire::BuildingProductProgress running;
    running.ProductID = make.BuildingProductProgress.ProductID;
    running.StartTime = Time(make.BuildingProductProgress.StartTime);
    running.EndTime = Time(make.BuildingProductProgress.EndTime);
    queue.BuildingProductProgress = running;
    server.BuildingMakeStateData = queue;
    wire::BuildingCampfireValueStateData campfire;
    std::vector<std::optional<wire::CampfireQuestData>> slots;
    // Slots keep their local order, and each becomes a filled optional.
    for (const CampfireQuestData& slot : building.BuildingCampfireStateData.CampfireQuestDatas) {
        wire::CampfireQuestData order;
        order.OrderID = slot.OrderID;
        order.RefreshEndTIme = Time(slot.RefreshEndTIme);
        slots.emplace_back(order);
    }
    campfire.CampfireQuestDatas = std::move(slots);
    server.BuildingCampfireStateData = campfire;
    // A default record is written so that the field is present; no local value goes into it.
    server.BuildingLookoutStateData = wire::BuildingLookoutValueStateData{};
    wire::BuildingWorkPlaceValueStateDate job;
    const BuildingWorkPlaceValueStateDate& local = building.BuildingWorkPlaceStateDate;
    job.ProductID = local.ProductID;
    job.Reward = Item(local.Reward);
    job.SerialCDState = static_cast<int32_t>(local.CDState);
    job.MakeStartTime = Time(local.MakeStartTime);
    job.MakeEndTime = Time(local.MakeEndTime);
    // The equipment piece is optional. Without one the wire field keeps its default, so a reader
    // can tell no piece from a piece with empty fields.
    if (local.EquStateData)
        job.EquStateData = Equipage(*local.EquStateData);
    server.BuildingWorkPlaceStateDate = job;
    return server;
}

// The ordinary points always become a list, possibly an empty one, while the special point and the
// special event are written only when the local mission has them. Extra rewards and normal rewards
// stay in separate lists.
wire::MissionValueStateData ServerStateForm::Mission(const MissionValueStateData& mission) {
    wire::MissionValueStateData server;
    server.ID = mission.ID;
    server.AreaPID = mission.AreaPID;
    server.HuntID = mission.HuntID;
    server.CharID = mission.CharID;
    server.PathID = mission.PathID;
    server.MapID = mission.MapID;
    server.TargetID = mission.TargetID;
    server.CostSta = mission.CostSta;
    server.SerialWorkType = static_cast<int32_t>(mission.WorkType);
    server.SerialState = static_cast<int32_t>(mission.State);
    std::vector<std::optional<wire::SearchPointWorkingData>> points;
    // Point already returns an optional, so its result is stored without further wrapping.
    for (const SearchPointWorkingData& point : mission.PointDatas)
        points.push_back(Point(point));
    server.PointDatas = std::move(points);
    if (mission.SPPointData)
        server.SPPointData = Point(*mission.SPPointData);
    server.TasksFinish = mission.TasksFinish;
    server.Progress = mission.Progress;
    server.SPClear = mission.SPClear;
    // Having no event differs from an event with default values, so the record is made only when
    // the local one exists.
    if (mission.SPEventData) {
        wire::SPEventPointData event;
        event.ChoosetEventID = mission.SPEventData->ChoosetEventID;
        event.ChooseResult = mission.SPEventData->ChooseResult;
        server.SPEventData = event;
    }
    server.StartTime = Time(mission.StartTime);
    server.EndTime = Time(mission.EndTime);
    server.TotalSec = mission.TotalSec;
    server.Attribute = mission.Attribute;
    server.ExtraReward = Items(mission.ExtraReward);
    server.Reward = Items(mission.Reward);
    return server;
}

// Serves both the equipment stored on an island and the piece attached to a building's work place,
// which keeps the two in the same form.
wire::EquipageValueStateData ServerStateForm::Equipage(const EquipageValueStateData& piece) {
    wire::EquipageValueStateData server;
    server.ID = piece.ID;
    server.ItemID = piece.ItemID;
    server.Quality = piece.Quality;
    server.Level = piece.Level;
    return server;
}

wire::MapValueStateData ServerStateForm::Map(const MapValueStateData& map) {
    wire::MapValueStateData server;
    server.ID = map.ID;
    server.Level = map.Level;
    server.Exp = map.Exp;
    server.EnterMapTime = Time(map.EnterMapTime);
    // The member functions are handed over by name as converters. This works while each name has a
    // single signature: with a second overload the compiler could not deduce which one is meant.
    server.AreaStateDatas = Dictionary(map.AreaStateDatas, Area);
    server.BuildingStateDatas = Dictionary(map.BuildingStateDatas, Building);
    server.MissionStateDatas = Dictionary(map.MissionStateDatas, Mission);
    server.ResearchStateData = Dictionary(map.ResearchStateData, [](const ResearchValueStateData& research) {
        wire::ResearchValueStateData record;
        record.ID = research.ID;
        record.Level = research.Level;
        return record;
    });
    server.DramaRandomStateDatas =
        Dictionary(map.DramaRandomStateDatas, [](const DramaRandomValueStateData& drama) {
            wire::DramaRandomValueStateData record;
            record.ID = drama.ID;
            record.AreaPointID = drama.AreaPointID;
            return record;
        });
    // The local map holds its festival by value, so the wire record is always present, even if its
    // fields are still at their defaults.
    wire::FestivalValueStateData festival;
    festival.ID = map.FestivalStateData.ID;
    festival.MapID = map.FestivalStateData.MapID;
    festival.StartTime = Time(map.FestivalStateData.StartTime);
    festival.EndTime = Time(map.FestivalStateData.EndTime);
    festival.TotalSec = map.FestivalStateData.TotalSec;
    server.FestivalStateData = festival;
    // Island items use the same converter and key form as the account items in ToWire; only the
    // dictionary that holds them differs.
    server.ItemStateDatas = Dictionary(map.ItemStateDatas, Item);
    server.EquipageStateDatas = Dictionary(map.EquipageStateDatas, Equipage);
    server.MainStoryProgress = map.MainStoryProgress;
    return server;
}

// Starts from an empty wire record instead of a copy of base. Base supplies the request token and
// nothing else, so a wire field not assigned here ends at its default and does not keep the value
// base had. A field added to the wire record needs its own line here to survive the trip through
// the local form.
wire::ApiSaveData ServerStateForm::ToWire(const SaveData& save, const wire::ApiSaveData& base) {
    wire::ApiSaveData server;
    // ToLocal put the user id into the save, so it survives the round trip. An id that was absent
    // at the start comes back as present but empty.
    server.SID = save.SID;
    server.RequestToken = base.RequestToken;
    server.AppVer = save.AppVer;
    // Precondition: the save holds a profile, since it is dereferenced here.
    server.PlayerInfoData = Profile(*save.PlayerInfoData);
    server.LoginTime = Time(save.LoginTime);
    server.RefreshPointTime = Time(save.RefreshPointTime);
    server.CharacterValueStateDatas = Dictionary(save.CharacterValueStateDatas, Character);
    server.WorkValueStateDatas = Dictionary(save.WorkValueStateDatas, Work);
    server.MapValueStateDatas = Dictionary(save.MapValueStateDatas, Map);
    server.ItemValueStateDatas = Dictionary(save.ItemValueStateDatas, Item);
    // The key comes from the local dictionary and is not rebuilt from the two condition ids inside
    // the record.
    server.PlayerMissionProgressDatas =
        Dictionary(save.PlayerMissionProgressDatas, [](const PlayerMissionProgressData& progress) {
            wire::PlayerMissionProgressData record;
            record.ConditionID = progress.ConditionID;
            record.ConditionSubID = progress.ConditionSubID;
            record.Progress = progress.Progress;
            return record;
        });
    server.PlayerMissionRewardDatas =
        Dictionary(save.PlayerMissionRewardDatas, [](const PlayerMissionRewardData& reward) {
            wire::PlayerMissionRewardData record;
            record.AchievementID = reward.AchievementID;
            record.RewardState = reward.RewardState;
            record.FinishTime = Time(reward.FinishTime);
            return record;
        });
    return server;
}
