// The whole-save and profile merges and the conversions of the records outside the islands.
#include "net/wire/merge/ApiResponseDataHelper.h"

#include <algorithm>
#include <utility>

#include "net/wire/merge/WireReading.h"

using wire_reading::ForEachConverted;
using wire_reading::ForEachPresent;
using wire_reading::Text;
using wire_reading::Texts;
using wire_reading::Values;

namespace {

// The server's records replace the device's, keyed by keyOf; a record the device holds keeps the
// members its server record left out.
template <class Key, class Local, class Server, class KeyOf, class Convert>
void ReplaceKeeping(engine::OrderedDictionary<Key, Local>& records,
                    const wire::NullableDictionary<std::optional<Server>>& server, KeyOf keyOf,
                    Convert convert) {
    // Emptying the records before the nil test is what makes a dictionary sent as nil clear the
    // device's. The old records move into held, which stays unchanged through the loop, so the
    // pointers Find gives remain good while records is filled again.
    const auto held = std::exchange(records, {});
    if (!server)
        return;
    // The dictionary's own key plays no part; a record's identity comes from its members. With 3
    // and 5 on the device and server records 5, nil and 7, the result holds 5 (completed from the
    // device's copy) and 7, and 3 is gone.
    for (const auto& [key, record] : *server) {
        if (!record)
            continue;
        // keyOf is called on the server's record here and on the local one below, so it has to
        // accept both types and give the same id for both. The lookup goes to held, so two server
        // records with one id are both completed from the device's copy and not from each other.
        std::optional<Local> merged =
            ApiResponseDataHelper::Merged(record, held.Find(keyOf(*record)), convert);
        if (!merged)
            continue;
        // The id is taken out before the record is moved, so the key does not depend on a record
        // that is being moved from.
        const Key id = keyOf(*merged);
        records.Set(id, std::move(*merged));
    }
}

void ReplaceCharacters(SaveData& save, const wire::ApiSaveData& server) {
    // The generic lambda serves both the wire and the local type, and the cast brings either ID to
    // the dictionary's int key.
    ReplaceKeeping(
        save.CharacterValueStateDatas, server.CharacterValueStateDatas,
        [](const auto& record) { return static_cast<int>(record.ID); },
        ApiResponseDataHelper::TransformCharacterValueStateData);
}

void ReplaceWorks(SaveData& save, const wire::ApiSaveData& server) {
    // A work record is identified by the character it belongs to, so the result holds one per
    // CharID.
    ReplaceKeeping(
        save.WorkValueStateDatas, server.WorkValueStateDatas,
        [](const auto& record) { return static_cast<int>(record.CharID); },
        ApiResponseDataHelper::TransformApiWorkValueStateData);
}

// The entry time of an island is the device's own (no request carries it): the later one stays.
// A member an island record left out keeps the device's copy.
void ReplaceIslands(SaveData& save, const wire::ApiSaveData& server) {
    // Follows the same steps as ReplaceKeeping, written out because the entry time needs a step of
    // its own after the merge. As there, the exchange comes first so that a nil dictionary leaves
    // no islands.
    const auto held = std::exchange(save.MapValueStateDatas, {});
    if (!server.MapValueStateDatas)
        return;
    for (const auto& [key, island] : *server.MapValueStateDatas) {
        std::optional<MapValueStateData> map = ApiResponseDataHelper::TransformMapValueStateData(island);
        if (!map)
            continue;
        const int id = map->ID;
        // The dereference of island below relies on the conversion giving a map only for a present
        // server record. An island the device does not hold skips this block and keeps its
        // converted entry time. With 10:00 in the converted island and 10:05 on the device, 10:05
        // is stored.
        if (const MapValueStateData* device = held.Find(id)) {
            ApiResponseDataHelper::KeepMembersNotSent(*map, *device, *island);
            map->EnterMapTime = std::max(map->EnterMapTime, device->EnterMapTime);
        }
        save.MapValueStateDatas.Set(id, std::move(*map));
    }
}

void ReplaceAccountItems(SaveData& save, const wire::ApiSaveData& server) {
    // Cleared ahead of the loop, so a nil dictionary ends as no items. Each item is then filed
    // under its own ID; the server's text key is ignored.
    save.ItemValueStateDatas.Clear();
    ForEachConverted(server.ItemValueStateDatas, ApiResponseDataHelper::TransformItemValueStateData,
                     [&](const std::string&, ItemValueStateData item) {
                         const int id = item.ID;
                         save.ItemValueStateDatas.Set(id, item);
                     });
}

// The server's rows in its order, then the rows the device holds and the server does not know.
template <typename Record>
void KeepDeviceOnlyRows(engine::OrderedDictionary<std::string, Record>& merged,
                        const engine::OrderedDictionary<std::string, Record>& device) {
    // Has to run once all server rows are in merged, since whatever is missing by then counts as
    // known to the device only. Server rows b, a and device rows a, c give b, a, c, with a left as
    // the server's merge made it. An empty merged becomes a copy of device.
    for (const auto& [key, record] : device) {
        if (!merged.Contains(key))
            merged.Set(key, record);
    }
}

// The server's member converted into `local` when the reply carried it; otherwise `local` stays.
template <auto Member, class Record, class Local, class Convert>
void TakeIfSent(const Record& server, Local& local, Convert convert) {
    // The test is whether the key came, not whether the value is nil: a member sent as nil is
    // still converted and overwrites local. Member is a template argument because wire::Sent needs
    // it at compile time.
    if (wire::Sent<Member>(server))
        local = convert(server.*Member);
}

// Lets plain numbers go through TakeIfSent like the converted members. Callers must spell out the
// type, as in Same<int32_t>, because the compiler cannot deduce Convert from a bare template name.
template <class T>
T Same(const T& value) {
    return value;
}

// Achievement records stay under the server's key as received, whatever their members say; the
// device's rows the server does not send (all of them when the reply left a dictionary out) stay.
void MergeAchievements(SaveData& save, const wire::ApiSaveData& server) {
    // The old rows are moved aside so that the rebuilt dictionary starts with the server's rows,
    // and they serve twice: as the source for members a server row left out, and afterwards for
    // the rows the server lacks.
    const auto progress = std::exchange(save.PlayerMissionProgressDatas, {});
    ForEachPresent(server.PlayerMissionProgressDatas, [&](const std::string& key, const auto& record) {
        // Merged gives nothing only when the server's record is absent, so the dereference depends
        // on ForEachPresent passing on present records alone.
        save.PlayerMissionProgressDatas.Set(
            key, *ApiResponseDataHelper::Merged(record, progress.Find(key),
                                                ApiResponseDataHelper::TransformPlayerMissionProgressData));
    });
    KeepDeviceOnlyRows(save.PlayerMissionProgressDatas, progress);
    // The rewards go through the same three steps, independently of the progress rows: either
    // dictionary may be missing from the reply without touching the other.
    const auto rewards = std::exchange(save.PlayerMissionRewardDatas, {});
    ForEachPresent(server.PlayerMissionRewardDatas, [&](const std::string& key, const auto& record) {
        save.PlayerMissionRewardDatas.Set(
            key, *ApiResponseDataHelper::Merged(record, rewards.Find(key),
                                                ApiResponseDataHelper::TransformPlayerMissionRewardData));
    });
    KeepDeviceOnlyRows(save.PlayerMissionRewardDatas, rewards);
}

}  // namespace

SaveData& ApiResponseDataHelper::MergeApiSaveData(SaveData& oldSaveData,
                                                  const std::optional<wire::ApiSaveData>& apiSaveData) {
    // For the characters, works, islands and items the reply has three cases. With characters 1
    // and 2 on the device, a reply without the key leaves both, a nil dictionary leaves none, and
    // a dictionary holding only 2 leaves only 2.
    if (!apiSaveData)
        return oldSaveData;
    using Server = wire::ApiSaveData;
    const Server& server = *apiSaveData;
    // A member the reply left out keeps the device's copy.
    if (wire::Sent<&Server::AppVer>(server))
        oldSaveData.AppVer = Text(server.AppVer);
    // The user id stays the local one: the server's never names the save's owner.
    // The profile record stays the same object: whoever shares it sees the merged values.
    if (!oldSaveData.PlayerInfoData)
        oldSaveData.PlayerInfoData = std::make_shared<PlayerInfoData>();
    // The profile pointer is set by now, whether or not the reply carries a profile. One sent as
    // nil passes this test, but the merge then returns without changing anything.
    if (wire::Sent<&Server::PlayerInfoData>(server))
        MergeApiPlayerInfoData(*oldSaveData.PlayerInfoData, server.PlayerInfoData);
    // PauseTime and LeaveTime are the device's own: the server does not carry them.
    if (wire::Sent<&Server::LoginTime>(server))
        oldSaveData.LoginTime = TransformTime(server.LoginTime);
    if (wire::Sent<&Server::RefreshPointTime>(server))
        oldSaveData.RefreshPointTime = TransformTime(server.RefreshPointTime);
    // The Sent test has to stay in front of each Replace call: those functions empty the device's
    // records first and treat a nil dictionary as an empty one, so a dictionary that was merely
    // left out would be wiped.
    if (wire::Sent<&Server::CharacterValueStateDatas>(server))
        ReplaceCharacters(oldSaveData, server);
    if (wire::Sent<&Server::WorkValueStateDatas>(server))
        ReplaceWorks(oldSaveData, server);
    if (wire::Sent<&Server::MapValueStateDatas>(server))
        ReplaceIslands(oldSaveData, server);
    if (wire::Sent<&Server::ItemValueStateDatas>(server))
        ReplaceAccountItems(oldSaveData, server);
    // Needs no Sent test, because rows the server does not send are put back from the device
    // anyway. A nil dictionary therefore keeps the device's achievements, unlike the dictionaries
    // above.
    MergeAchievements(oldSaveData, server);
    return oldSaveData;
}

SaveData ApiResponseDataHelper::MergeApiSaveData(const std::optional<wire::ApiSaveData>& apiSaveData) {
    SaveData saveData;
    // The returned reference is dropped on purpose of form: returning the local by name lets it be
    // moved or built in place, while returning the reference would copy the whole save. An absent
    // server save gives a default SaveData.
    MergeApiSaveData(saveData, apiSaveData);
    return saveData;
}

PlayerInfoData& ApiResponseDataHelper::MergeApiPlayerInfoData(
    PlayerInfoData& originPlayerInfoData, const std::optional<wire::PlayerInfoData>& playerInfoData) {
    if (!playerInfoData)
        return originPlayerInfoData;
    using Server = wire::PlayerInfoData;
    const Server& server = *playerInfoData;
    PlayerInfoData& origin = originPlayerInfoData;
    // Each member the reply left out keeps the device's value.
    TakeIfSent<&Server::NickName>(server, origin.NickName, Text);
    TakeIfSent<&Server::PlayerHeadId>(server, origin.PlayerHeadId, Same<int32_t>);

    TakeIfSent<&Server::PurchasedIDList>(server, origin.PurchasedIDList, Texts);
    // Lists are replaced whole, not united: a device list of 1, 2 and a server list of 2, 3 give
    // 2, 3. An entry only the device knows is lost as soon as the list is sent.
    TakeIfSent<&Server::PlayerHeadList>(server, origin.PlayerHeadList, Values<int32_t>);
    TakeIfSent<&Server::SongUnlockList>(server, origin.SongUnlockList, Values<int32_t>);
    TakeIfSent<&Server::ChartNUnlockList>(server, origin.ChartNUnlockList, Values<int32_t>);
    TakeIfSent<&Server::ChartHUnlockList>(server, origin.ChartHUnlockList, Values<int32_t>);
    TakeIfSent<&Server::ChartMUnlockList>(server, origin.ChartMUnlockList, Values<int32_t>);
    TakeIfSent<&Server::ChartSPUnlockList>(server, origin.ChartSPUnlockList, Values<int32_t>);
    TakeIfSent<&Server::SearchPointUnlockList>(server, origin.SearchPointUnlockList, Values<int32_t>);
    TakeIfSent<&Server::DialogueUnlcokList>(server, origin.DialogueUnlcokList, Texts);
    TakeIfSent<&Server::FinishGameTaskList>(server, origin.FinishGameTaskList, Texts);
    if (wire::Sent<&Server::SearchPointFinishTimes>(server)) {
        // Clearing before the nil test makes a dictionary sent as nil empty the device's, in line
        // with the lists above.
        origin.SearchPointFinishTimes.Clear();
        if (server.SearchPointFinishTimes) {
            for (const auto& [key, times] : *server.SearchPointFinishTimes)
                origin.SearchPointFinishTimes.Set(key, times);
        }
    }

    // Merged by key: local entries the server lacks stay.
    if (server.ItemInfoStateDatas) {
        // Nothing is cleared here, so a nil dictionary and a missing one have the same effect: all
        // local entries stay. Device entries a, b and server entries b, c leave a, b and c, with b
        // taken from the server.
        for (const auto& [key, info] : *server.ItemInfoStateDatas) {
            if (!info)
                continue;
            ItemInfoStateData merged{info->ID, info->RewardTimes};
            // held points into the dictionary that Set is about to change, so it is read before
            // the entry is written. The entry goes under the server's key, whatever info->ID says.
            if (const ItemInfoStateData* held = origin.ItemInfoStateDatas.Find(key))
                KeepMembersNotSent(merged, *held, *info);
            origin.ItemInfoStateDatas.Set(key, merged);
        }
    }

    // The counters take the server's number even when it is lower: 7 on the device and 5 in the
    // reply give 5.
    TakeIfSent<&Server::MainProgress>(server, origin.MainProgress, Same<int32_t>);
    TakeIfSent<&Server::DailyMusicCoin>(server, origin.DailyMusicCoin, Same<int32_t>);
    TakeIfSent<&Server::DailyMusicCoinLv>(server, origin.DailyMusicCoinLv, Same<int32_t>);
    TakeIfSent<&Server::Ads_CfSkip>(server, origin.Ads_CfSkip, Same<int32_t>);
    TakeIfSent<&Server::Ads_MPSkip>(server, origin.Ads_MPSkip, Same<int32_t>);
    TakeIfSent<&Server::Ads_DMCReset>(server, origin.Ads_DMCReset, Same<int32_t>);
    TakeIfSent<&Server::M_DMCReset>(server, origin.M_DMCReset, Same<int32_t>);
    return origin;
}

std::optional<CharacterValueStateData> ApiResponseDataHelper::TransformCharacterValueStateData(
    const std::optional<wire::CharacterValueStateData>& data) {
    // The conversions copy what the wire record holds and cannot tell a left-out member from a
    // sent one. Keeping the device's values is the job of KeepMembersNotSent, which Merged runs on
    // the result afterwards.
    if (!data)
        return std::nullopt;
    CharacterValueStateData character(data->ID);
    character.IsHave = data->IsHave;
    character.Stamina = data->Stamina;
    character.RecoverTimeS = TransformTime(data->RecoverTimeS);
    character.RecoverTimeE = TransformTime(data->RecoverTimeE);
    character.Level = data->Level;
    character.Exp = data->Exp;
    character.EquMapID = data->EquMapID;
    character.EquTimeE = TransformTime(data->EquTimeE);
    character.EquID = Text(data->EquID);
    if (data->CharacterEquValueDatas) {
        for (const auto& [key, equipment] : *data->CharacterEquValueDatas) {
            // A nil entry is skipped rather than stored as an empty record. The others keep the
            // server's key, which is not checked against their MapID.
            if (!equipment)
                continue;
            CharacterEquValueData local;
            local.MapID = equipment->MapID;
            local.EquID = Text(equipment->EquID);
            local.EquTimeE = TransformTime(equipment->EquTimeE);
            character.CharacterEquValueDatas.Set(key, std::move(local));
        }
    }
    return character;
}

std::optional<WorkValueStateData> ApiResponseDataHelper::TransformApiWorkValueStateData(
    const std::optional<wire::WorkValueStateData>& data) {
    if (!data)
        return std::nullopt;
    WorkValueStateData work(data->CharID);
    // The cast carries the number over as it is, so eWorkType has to number its values as the
    // server does.
    work.WorkType = static_cast<eWorkType>(data->WorkType());
    work.MapID = data->MapID;
    work.PlaceID = data->PlaceID;
    work.MissionID = Text(data->MissionID);
    work.Mode = data->Mode;
    work.UseItem = data->UseItem;
    work.NowFest = data->NowFest;
    return work;
}

std::optional<ResearchValueStateData> ApiResponseDataHelper::TransformResearchValueStateData(
    const std::optional<wire::ResearchValueStateData>& data) {
    if (!data)
        return std::nullopt;
    ResearchValueStateData research(data->ID);
    research.Level = data->Level;
    return research;
}

std::optional<DramaRandomValueStateData> ApiResponseDataHelper::TransformDramaRandomValueStateData(
    const std::optional<wire::DramaRandomValueStateData>& data) {
    if (!data)
        return std::nullopt;
    DramaRandomValueStateData drama(Text(data->ID));
    drama.AreaPointID = data->AreaPointID;
    return drama;
}

std::optional<FestivalValueStateData> ApiResponseDataHelper::TransformFestivalValueStateData(
    const std::optional<wire::FestivalValueStateData>& data) {
    if (!data)
        return std::nullopt;
    FestivalValueStateData festival;
    festival.ID = data->ID;
    festival.MapID = data->MapID;
    festival.StartTime = TransformTime(data->StartTime);
    festival.EndTime = TransformTime(data->EndTime);
    // Taken from the server as sent, not worked out from the start and end times.
    festival.TotalSec = data->TotalSec;
    return festival;
}

std::optional<ItemValueStateData> ApiResponseDataHelper::TransformItemValueStateData(
    const std::optional<wire::ItemValueStateData>& data) {
    if (!data)
        return std::nullopt;
    return ItemValueStateData(data->ID, data->Cnt);
}

std::optional<EquipageValueStateData> ApiResponseDataHelper::TransformEquipageValueStateData(
    const std::optional<wire::EquipageValueStateData>& data) {
    if (!data)
        return std::nullopt;
    EquipageValueStateData equipage(Text(data->ID));
    equipage.ItemID = data->ItemID;
    equipage.Quality = data->Quality;
    equipage.Level = data->Level;
    return equipage;
}

std::optional<PlayerMissionProgressData> ApiResponseDataHelper::TransformPlayerMissionProgressData(
    const std::optional<wire::PlayerMissionProgressData>& data) {
    if (!data)
        return std::nullopt;
    // The two condition members are set through the constructor, but they do not decide where the
    // row is stored: MergeAchievements files it under the server's key.
    PlayerMissionProgressData progress(data->ConditionID, Text(data->ConditionSubID));
    progress.Progress = data->Progress;
    return progress;
}

std::optional<PlayerMissionRewardData> ApiResponseDataHelper::TransformPlayerMissionRewardData(
    const std::optional<wire::PlayerMissionRewardData>& data) {
    if (!data)
        return std::nullopt;
    PlayerMissionRewardData reward(Text(data->AchievementID));
    reward.RewardState = data->RewardState;
    reward.FinishTime = TransformTime(data->FinishTime);
    return reward;
}

CharacterAddExpResult ApiResponseDataHelper::TransformCharacterAddExpResult(
    const wire::CharacterAddExpResult& data) {
    // Takes a plain record, not an optional, so there is always a result. Old and new values are
    // copied side by side as sent; nothing is computed from them or compared with the device's
    // character.
    CharacterAddExpResult result;
    result.AddExp = data.AddExp;
    result.Old_Level = data.Old_Level;
    result.Old_Exp = data.Old_Exp;
    result.New_Level = data.New_Level;
    result.New_Exp = data.New_Exp;
    result.Old_Stamina = data.Old_Stamina;
    result.Old_Strength = data.Old_Strength;
    result.Old_Agile = data.Old_Agile;
    result.Old_Collect = data.Old_Collect;
    result.Old_Spirituality = data.Old_Spirituality;
    result.New_Stamina = data.New_Stamina;
    result.New_Strength = data.New_Strength;
    result.New_Agile = data.New_Agile;
    result.New_Collect = data.New_Collect;
    result.New_Spirituality = data.New_Spirituality;
    return result;
}

engine::DateTime ApiResponseDataHelper::TransformTime(wire::UtcTime time) {
    // The tick count passes over unshifted, which gives the same instant only as long as both
    // types count the same unit from the same start. The Utc kind marks the value as not being
    // local time.
    return engine::DateTime(time.Ticks(), engine::DateTimeKind::Utc);
}
