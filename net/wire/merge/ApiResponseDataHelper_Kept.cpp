// The members a server record left out, kept from the device's copy of the same record, down through
// its sub-records and the entries of its dictionaries and lists.
#include "net/wire/merge/ApiResponseDataHelper.h"
#include "net/wire/merge/WireReading.h"

using wire_reading::Text;

namespace {

using Helper = ApiResponseDataHelper;

// Copies one member of the device's record into the converted one when the server's record left the
// member out.
template <class Local, class Server>
class Keeper {
public:
    // Only references are stored, so a Keeper must not outlive the three records. Here each one is
    // a local or a temporary inside a single merge call.
    Keeper(Local& converted, const Local& device, const Server& server)
        : converted_(converted), device_(device), server_(server) {}

    // The server member is a template argument and the local one a function argument, because the
    // two can differ in name and type, as with SerialState and State. The value copied is already
    // in local form, so no conversion runs.
    template <auto ServerMember, class Value>
    void Keep(Value Local::*member) const {
        // The test is whether the member was sent, not what it holds. A Level sent as 0 replaces a
        // device Level of 5; a Level left out stays 5.
        if (!wire::Sent<ServerMember>(server_))
            converted_.*member = device_.*member;
    }

    // Whether the server's record carried the member (a sub-record or dictionary to walk into).
    template <auto ServerMember>
    bool Sent() const {
        // A member can be sent and still be nil, so callers that go on to dereference a sub-record
        // test its optional as well.
        return wire::Sent<ServerMember>(server_);
    }

private:
    // The only one of the three that is written; the device's and the server's records are read
    // alone.
    Local& converted_;
    const Local& device_;
    const Server& server_;
};

// Each present entry of the server's dictionary that both the converted and the device's dictionary
// hold under key(server entry) keeps the members it left out.
template <class Local, class LocalKey, class Server, class Key>
void KeepInEntries(engine::OrderedDictionary<LocalKey, Local>& converted,
                   const engine::OrderedDictionary<LocalKey, Local>& device,
                   const wire::NullableDictionary<std::optional<Server>>& server, Key key) {
    // With no dictionary to walk there is nothing to merge by entry. One that was left out has
    // already been taken whole from the device by Keep.
    if (!server)
        return;
    // The loop runs over the server's entries, so nothing is added: a device record the server's
    // dictionary lacks stays out. If the server sends only building 3 with a Level, and the device
    // holds 3 and 4, the result has 3 alone, with its other members from the device.
    for (const auto& [serverKey, entry] : *server) {
        if (!entry)
            continue;
        // The key is computed the way the conversion stored the record, since the server's own key
        // may differ from the record's ID.
        const LocalKey local = key(serverKey, *entry);
        Local* mine = converted.Find(local);
        const Local* held = device.Find(local);
        // A null held means the record is new to the device, so it stays as converted. Otherwise
        // the overload of KeepMembersNotSent for this record type does the merge, and may walk
        // further down itself.
        if (mine != nullptr && held != nullptr)
            Helper::KeepMembersNotSent(*mine, *held, *entry);
    }
}

// The three ways to find an entry's local key. The choice at each call has to match how that
// dictionary was filled: the island's are filled under record IDs, as numbers or as text.
const auto ByServerKey = [](const std::string& key, const auto&) { return key; };
const auto ByNumberID = [](const std::string&, const auto& entry) { return static_cast<int>(entry.ID); };
const auto ByTextID = [](const std::string&, const auto& entry) { return Text(entry.ID); };

// A sub-record the server sent keeps the members it left out, when the device holds one too.
template <class Local, class Server>
void KeepInSubRecord(Local& converted, const Local& device, const std::optional<Server>& server) {
    // This overload takes a local sub-record held by value, where the device's side is there in
    // any case, perhaps with default values.
    if (server)
        Helper::KeepMembersNotSent(converted, device, *server);
}

// For a local sub-record that is itself optional. Both templates accept such arguments, and the
// compiler picks this one as the more specialised.
template <class Local, class Server>
void KeepInSubRecord(std::optional<Local>& converted, const std::optional<Local>& device,
                     const std::optional<Server>& server) {
    // All three must be present. If the server sent nil, the converted side stays as it is and the
    // device's record is not brought back.
    if (server && converted && device)
        Helper::KeepMembersNotSent(*converted, *device, *server);
}

// OrderID is not kept, because the conversion takes it from the server's slot when it constructs
// the local one.
void Keep(CampfireQuestData& converted, const CampfireQuestData& device,
          const wire::CampfireQuestData& server) {
    Keeper<CampfireQuestData, wire::CampfireQuestData>(converted, device, server)
        .Keep<&wire::CampfireQuestData::RefreshEndTIme>(&CampfireQuestData::RefreshEndTIme);
}

// Each member is decided by itself. If the server sends ProductID and EndTime, those two stay and
// StartTime alone comes from the device.
void Keep(BuildingProductProgress& converted, const BuildingProductProgress& device,
          const wire::BuildingProductProgress& server) {
    using S = wire::BuildingProductProgress;
    using L = BuildingProductProgress;
    const Keeper<L, S> keeper(converted, device, server);
    keeper.Keep<&S::ProductID>(&L::ProductID);
    keeper.Keep<&S::StartTime>(&L::StartTime);
    keeper.Keep<&S::EndTime>(&L::EndTime);
}

// Reached only through the search point overload below, once the server, the converted point and
// the device's point are all known to have a challenge.
void Keep(MusicChallengeData& converted, const MusicChallengeData& device,
          const wire::MusicChallengeData& server) {
    using S = wire::MusicChallengeData;
    using L = MusicChallengeData;
    const Keeper<L, S> keeper(converted, device, server);
    keeper.Keep<&S::SongId>(&L::SongId);
    keeper.Keep<&S::Rare>(&L::Rare);
    keeper.Keep<&S::CondMode>(&L::CondMode);
    keeper.Keep<&S::DiffMode>(&L::DiffMode);
}

// Called for a mission's event when both sides hold one. An event the server left out altogether
// is copied whole by the mission's own Keep.
void Keep(SPEventPointData& converted, const SPEventPointData& device, const wire::SPEventPointData& server) {
    using S = wire::SPEventPointData;
    using L = SPEventPointData;
    const Keeper<L, S> keeper(converted, device, server);
    keeper.Keep<&S::ChoosetEventID>(&L::ChoosetEventID);
    keeper.Keep<&S::ChooseResult>(&L::ChooseResult);
}

// Merges one search point, for the ordinary points of a list and for the special point alike.
// RewardItems is kept or replaced as a whole; its items are not merged one by one.
void Keep(SearchPointWorkingData& converted, const SearchPointWorkingData& device,
          const wire::SearchPointWorkingData& server) {
    using S = wire::SearchPointWorkingData;
    using L = SearchPointWorkingData;
    const Keeper<L, S> keeper(converted, device, server);
    keeper.Keep<&S::RewardItems>(&L::RewardItems);
    // There are three outcomes. A challenge left out is copied from the device, one sent with
    // values is merged member by member, and one sent as nil leaves the converted point without a
    // challenge.
    if (!keeper.Sent<&S::MusicChallengeData>())
        converted.MusicChallengeData = device.MusicChallengeData;
    else if (server.MusicChallengeData && converted.MusicChallengeData && device.MusicChallengeData)
        Keep(*converted.MusicChallengeData, *device.MusicChallengeData, *server.MusicChallengeData);
}

// The entries of a list the server sent, matched by place (the present ones: a list with nil entries
// is refused before any merge); an entry keeps the members it left out from the device's entry at the
// same place when same(device entry, server entry).
template <class Local, class Server, class Same>
void KeepInList(std::vector<Local>& converted, const std::vector<Local>& device,
                const wire::NullableList<std::optional<Server>>& server, Same same) {
    if (!server)
        return;
    // Counts present entries only, to stay in step with the converted list. For entries P5, nil,
    // P9 the places are 0 for P5 and 1 for P9.
    size_t place = 0;
    for (const std::optional<Server>& entry : *server) {
        if (!entry)
            continue;
        // The bounds come first because same reads device[place]. Entries beyond the end of the
        // device's list stay as converted. The Keep overloads have to be declared above this
        // template: one added below it would not be found for these types.
        if (place < converted.size() && place < device.size() && same(device[place], *entry))
            Keep(converted[place], device[place], *entry);
        // Moves on even when same refused the pair, so one mismatch does not shift the entries
        // after it.
        ++place;
    }
}

}  // namespace

// Merges an island in two passes: members left out are copied whole, then the dictionaries that
// came are walked entry by entry. The ID is not among them, since the conversion gives it to the
// record on construction.
void ApiResponseDataHelper::KeepMembersNotSent(MapValueStateData& converted, const MapValueStateData& device,
                                               const wire::MapValueStateData& server) {
    using S = wire::MapValueStateData;
    using L = MapValueStateData;
    const Keeper<L, S> keeper(converted, device, server);
    keeper.Keep<&S::Level>(&L::Level);
    keeper.Keep<&S::Exp>(&L::Exp);
    keeper.Keep<&S::EnterMapTime>(&L::EnterMapTime);
    keeper.Keep<&S::AreaStateDatas>(&L::AreaStateDatas);
    keeper.Keep<&S::BuildingStateDatas>(&L::BuildingStateDatas);
    keeper.Keep<&S::MissionStateDatas>(&L::MissionStateDatas);
    keeper.Keep<&S::ResearchStateData>(&L::ResearchStateData);
    keeper.Keep<&S::DramaRandomStateDatas>(&L::DramaRandomStateDatas);
    keeper.Keep<&S::FestivalStateData>(&L::FestivalStateData);
    // Items have no second pass below: a dictionary of items that was sent stands as converted,
    // and one left out is taken whole from the device.
    keeper.Keep<&S::ItemStateDatas>(&L::ItemStateDatas);
    keeper.Keep<&S::EquipageStateDatas>(&L::EquipageStateDatas);
    keeper.Keep<&S::MainStoryProgress>(&L::MainStoryProgress);
    // A dictionary that came is the server's, but each of its records keeps what it left out.
    KeepInEntries(converted.AreaStateDatas, device.AreaStateDatas, server.AreaStateDatas, ByNumberID);
    KeepInEntries(converted.BuildingStateDatas, device.BuildingStateDatas, server.BuildingStateDatas,
                  ByNumberID);
    KeepInEntries(converted.MissionStateDatas, device.MissionStateDatas, server.MissionStateDatas, ByTextID);
    KeepInEntries(converted.ResearchStateData, device.ResearchStateData, server.ResearchStateData,
                  ByNumberID);
    KeepInEntries(converted.DramaRandomStateDatas, device.DramaRandomStateDatas, server.DramaRandomStateDatas,
                  ByTextID);
    KeepInEntries(converted.EquipageStateDatas, device.EquipageStateDatas, server.EquipageStateDatas,
                  ByTextID);
    // If the festival was left out, the copy above has already supplied it, so only a festival
    // that was sent needs merging by member.
    if (keeper.Sent<&S::FestivalStateData>())
        KeepInSubRecord(converted.FestivalStateData, device.FestivalStateData, server.FestivalStateData);
}

// Merges one character. Its equipment dictionary follows the island's pattern: taken whole when
// left out, walked entry by entry when sent.
void ApiResponseDataHelper::KeepMembersNotSent(CharacterValueStateData& converted,
                                               const CharacterValueStateData& device,
                                               const wire::CharacterValueStateData& server) {
    using S = wire::CharacterValueStateData;
    using L = CharacterValueStateData;
    const Keeper<L, S> keeper(converted, device, server);
    keeper.Keep<&S::IsHave>(&L::IsHave);
    keeper.Keep<&S::Stamina>(&L::Stamina);
    keeper.Keep<&S::RecoverTimeS>(&L::RecoverTimeS);
    keeper.Keep<&S::RecoverTimeE>(&L::RecoverTimeE);
    keeper.Keep<&S::Level>(&L::Level);
    keeper.Keep<&S::Exp>(&L::Exp);
    keeper.Keep<&S::CharacterEquValueDatas>(&L::CharacterEquValueDatas);
    keeper.Keep<&S::EquMapID>(&L::EquMapID);
    keeper.Keep<&S::EquTimeE>(&L::EquTimeE);
    keeper.Keep<&S::EquID>(&L::EquID);
    // Unlike the island's records, these entries are looked up in both dictionaries under the
    // server's own key, so the conversion has to store them under that key too.
    KeepInEntries(converted.CharacterEquValueDatas, device.CharacterEquValueDatas,
                  server.CharacterEquValueDatas, ByServerKey);
}

// Used by KeepInEntries for each equipment entry of a character that both sides hold.
void ApiResponseDataHelper::KeepMembersNotSent(CharacterEquValueData& converted,
                                               const CharacterEquValueData& device,
                                               const wire::CharacterEquValueData& server) {
    using S = wire::CharacterEquValueData;
    using L = CharacterEquValueData;
    const Keeper<L, S> keeper(converted, device, server);
    keeper.Keep<&S::MapID>(&L::MapID);
    keeper.Keep<&S::EquID>(&L::EquID);
    keeper.Keep<&S::EquTimeE>(&L::EquTimeE);
}

void ApiResponseDataHelper::KeepMembersNotSent(WorkValueStateData& converted,
                                               const WorkValueStateData& device,
                                               const wire::WorkValueStateData& server) {
    using S = wire::WorkValueStateData;
    using L = WorkValueStateData;
    const Keeper<L, S> keeper(converted, device, server);
    // The wire record's presence is recorded on the serial member, while the local record holds
    // the enum, hence the two names. The same pairing appears wherever a state or work type is
    // kept.
    keeper.Keep<&S::SerialWorkType>(&L::WorkType);
    keeper.Keep<&S::MapID>(&L::MapID);
    keeper.Keep<&S::PlaceID>(&L::PlaceID);
    keeper.Keep<&S::MissionID>(&L::MissionID);
    keeper.Keep<&S::Mode>(&L::Mode);
    keeper.Keep<&S::UseItem>(&L::UseItem);
    keeper.Keep<&S::NowFest>(&L::NowFest);
}

// Merges one area. The state and the times are kept separately, so an area sent with only a new
// state goes on with the device's StartTime, EndTime and TotalSec.
void ApiResponseDataHelper::KeepMembersNotSent(AreaValueStateData& converted,
                                               const AreaValueStateData& device,
                                               const wire::AreaValueStateData& server) {
    using S = wire::AreaValueStateData;
    using L = AreaValueStateData;
    const Keeper<L, S> keeper(converted, device, server);
    keeper.Keep<&S::SerialState>(&L::State);
    keeper.Keep<&S::CharID>(&L::CharID);
    keeper.Keep<&S::StartTime>(&L::StartTime);
    keeper.Keep<&S::EndTime>(&L::EndTime);
    keeper.Keep<&S::TotalSec>(&L::TotalSec);
}

// Merges one building. Its make, campfire and work place sub-records each get a second step below;
// the plain members are settled by Keep alone.
void ApiResponseDataHelper::KeepMembersNotSent(BuildingValueStateData& converted,
                                               const BuildingValueStateData& device,
                                               const wire::BuildingValueStateData& server) {
    using S = wire::BuildingValueStateData;
    using L = BuildingValueStateData;
    const Keeper<L, S> keeper(converted, device, server);
    keeper.Keep<&S::Level>(&L::Level);
    keeper.Keep<&S::SerialState>(&L::State);
    keeper.Keep<&S::SerialSubState>(&L::SubState);
    keeper.Keep<&S::CharID>(&L::CharID);
    keeper.Keep<&S::UpgradeID>(&L::UpgradeID);
    keeper.Keep<&S::BuildingMakeStateData>(&L::BuildingMakeStateData);
    keeper.Keep<&S::BuildingCampfireStateData>(&L::BuildingCampfireStateData);
    // The lookout has no second step. When it was sent, the blank value from the conversion
    // stands; when it was not, this line restores the device's.
    keeper.Keep<&S::BuildingLookoutStateData>(&L::BuildingLookoutStateData);
    keeper.Keep<&S::BuildingWorkPlaceStateDate>(&L::BuildingWorkPlaceStateDate);
    keeper.Keep<&S::StartTime>(&L::StartTime);
    keeper.Keep<&S::EndTime>(&L::EndTime);
    keeper.Keep<&S::TotalSec>(&L::TotalSec);
    // A sub-record left out was copied whole above, so going into it is useful only when it came.
    // The next two sub-records follow the same rule.
    if (keeper.Sent<&S::BuildingMakeStateData>())
        KeepInSubRecord(converted.BuildingMakeStateData, device.BuildingMakeStateData,
                        server.BuildingMakeStateData);
    if (keeper.Sent<&S::BuildingCampfireStateData>())
        KeepInSubRecord(converted.BuildingCampfireStateData, device.BuildingCampfireStateData,
                        server.BuildingCampfireStateData);
    if (keeper.Sent<&S::BuildingWorkPlaceStateDate>())
        KeepInSubRecord(converted.BuildingWorkPlaceStateDate, device.BuildingWorkPlaceStateDate,
                        server.BuildingWorkPlaceStateDate);
}

// Merges a production queue. A product list that was sent replaces the device's list completely,
// even if it is empty, because list elements are not merged here.
void ApiResponseDataHelper::KeepMembersNotSent(BuildingMakeValueValueStateData& converted,
                                               const BuildingMakeValueValueStateData& device,
                                               const wire::BuildingMakeValueValueStateData& server) {
    using S = wire::BuildingMakeValueValueStateData;
    using L = BuildingMakeValueValueStateData;
    const Keeper<L, S> keeper(converted, device, server);
    keeper.Keep<&S::ProductSpace>(&L::ProductSpace);
    keeper.Keep<&S::FinishProductList>(&L::FinishProductList);
    keeper.Keep<&S::BuildingProductProgress>(&L::BuildingProductProgress);
    keeper.Keep<&S::WaitProductList>(&L::WaitProductList);
    // The nil test is needed before the dereference. A progress sent as nil keeps the converted
    // defaults, so the product the device had in progress is dropped.
    if (keeper.Sent<&S::BuildingProductProgress>() && server.BuildingProductProgress)
        Keep(converted.BuildingProductProgress, device.BuildingProductProgress,
             *server.BuildingProductProgress);
}

void ApiResponseDataHelper::KeepMembersNotSent(BuildingCampfireValueStateData& converted,
                                               const BuildingCampfireValueStateData& device,
                                               const wire::BuildingCampfireValueStateData& server) {
    using S = wire::BuildingCampfireValueStateData;
    using L = BuildingCampfireValueStateData;
    const Keeper<L, S> keeper(converted, device, server);
    keeper.Keep<&S::CampfireQuestDatas>(&L::CampfireQuestDatas);
    // The match function accepts every pair, so place alone decides. A server list of two slots
    // takes a missing RefreshEndTIme from the device's slots 0 and 1, whatever their OrderIDs.
    if (keeper.Sent<&S::CampfireQuestDatas>())
        KeepInList(converted.CampfireQuestDatas, device.CampfireQuestDatas, server.CampfireQuestDatas,
                   [](const CampfireQuestData&, const wire::CampfireQuestData&) { return true; });
}

// Merges a work place. Reward is kept or replaced whole, while the equipment in EquStateData is
// merged by member when the server sent it.
void ApiResponseDataHelper::KeepMembersNotSent(BuildingWorkPlaceValueStateDate& converted,
                                               const BuildingWorkPlaceValueStateDate& device,
                                               const wire::BuildingWorkPlaceValueStateDate& server) {
    using S = wire::BuildingWorkPlaceValueStateDate;
    using L = BuildingWorkPlaceValueStateDate;
    const Keeper<L, S> keeper(converted, device, server);
    keeper.Keep<&S::ProductID>(&L::ProductID);
    keeper.Keep<&S::Reward>(&L::Reward);
    keeper.Keep<&S::SerialCDState>(&L::CDState);
    keeper.Keep<&S::MakeStartTime>(&L::MakeStartTime);
    keeper.Keep<&S::MakeEndTime>(&L::MakeEndTime);
    keeper.Keep<&S::EquStateData>(&L::EquStateData);
    if (keeper.Sent<&S::EquStateData>())
        KeepInSubRecord(converted.EquStateData, device.EquStateData, server.EquStateData);
}

// Merges one mission. The two reward lists are kept or replaced whole; points, the special point
// and the event are merged further below.
void ApiResponseDataHelper::KeepMembersNotSent(MissionValueStateData& converted,
                                               const MissionValueStateData& device,
                                               const wire::MissionValueStateData& server) {
    using S = wire::MissionValueStateData;
    using L = MissionValueStateData;
    const Keeper<L, S> keeper(converted, device, server);
    keeper.Keep<&S::AreaPID>(&L::AreaPID);
    keeper.Keep<&S::HuntID>(&L::HuntID);
    keeper.Keep<&S::CharID>(&L::CharID);
    keeper.Keep<&S::PathID>(&L::PathID);
    keeper.Keep<&S::MapID>(&L::MapID);
    keeper.Keep<&S::TargetID>(&L::TargetID);
    keeper.Keep<&S::CostSta>(&L::CostSta);
    keeper.Keep<&S::SerialWorkType>(&L::WorkType);
    keeper.Keep<&S::SerialState>(&L::State);
    keeper.Keep<&S::PointDatas>(&L::PointDatas);
    keeper.Keep<&S::SPPointData>(&L::SPPointData);
    keeper.Keep<&S::TasksFinish>(&L::TasksFinish);
    keeper.Keep<&S::Progress>(&L::Progress);
    keeper.Keep<&S::SPClear>(&L::SPClear);
    keeper.Keep<&S::SPEventData>(&L::SPEventData);
    keeper.Keep<&S::StartTime>(&L::StartTime);
    keeper.Keep<&S::EndTime>(&L::EndTime);
    keeper.Keep<&S::TotalSec>(&L::TotalSec);
    keeper.Keep<&S::Attribute>(&L::Attribute);
    keeper.Keep<&S::ExtraReward>(&L::ExtraReward);
    keeper.Keep<&S::Reward>(&L::Reward);
    // Here place is not enough: the IDs must agree too. If the server sends points 5 and 9 and the
    // device holds 5 and 7, the first keeps what it left out and the second stays as converted.
    if (keeper.Sent<&S::PointDatas>())
        KeepInList(converted.PointDatas, device.PointDatas, server.PointDatas,
                   [](const SearchPointWorkingData& held, const wire::SearchPointWorkingData& sent) {
                       return held.ID == sent.ID;
                   });
    // The merge can bring a challenge back, because the search point overload copies the device's
    // when the server left it out. The reset therefore has to come after Keep.
    if (keeper.Sent<&S::SPPointData>() && server.SPPointData && converted.SPPointData && device.SPPointData) {
        Keep(*converted.SPPointData, *device.SPPointData, *server.SPPointData);
        // A special point carries no song challenge.
        converted.SPPointData->MusicChallengeData.reset();
    }
    if (keeper.Sent<&S::SPEventData>() && server.SPEventData && converted.SPEventData && device.SPEventData)
        Keep(*converted.SPEventData, *device.SPEventData, *server.SPEventData);
}

// Level is the only member to keep. The ID needs none, since KeepInEntries found both records
// under it.
void ApiResponseDataHelper::KeepMembersNotSent(ResearchValueStateData& converted,
                                               const ResearchValueStateData& device,
                                               const wire::ResearchValueStateData& server) {
    Keeper<ResearchValueStateData, wire::ResearchValueStateData>(converted, device, server)
        .Keep<&wire::ResearchValueStateData::Level>(&ResearchValueStateData::Level);
}

// Works like the research merge: both records were found under the same text ID, which leaves
// AreaPointID as the one member to fill in.
void ApiResponseDataHelper::KeepMembersNotSent(DramaRandomValueStateData& converted,
                                               const DramaRandomValueStateData& device,
                                               const wire::DramaRandomValueStateData& server) {
    Keeper<DramaRandomValueStateData, wire::DramaRandomValueStateData>(converted, device, server)
        .Keep<&wire::DramaRandomValueStateData::AreaPointID>(&DramaRandomValueStateData::AreaPointID);
}

// The festival's ID is kept as well, unlike that of the keyed records, because nothing looked this
// record up by ID. A festival sent with only a new EndTime still ends up with the device's ID and
// MapID.
void ApiResponseDataHelper::KeepMembersNotSent(FestivalValueStateData& converted,
                                               const FestivalValueStateData& device,
                                               const wire::FestivalValueStateData& server) {
    using S = wire::FestivalValueStateData;
    using L = FestivalValueStateData;
    const Keeper<L, S> keeper(converted, device, server);
    keeper.Keep<&S::ID>(&L::ID);
    keeper.Keep<&S::MapID>(&L::MapID);
    keeper.Keep<&S::StartTime>(&L::StartTime);
    keeper.Keep<&S::EndTime>(&L::EndTime);
    keeper.Keep<&S::TotalSec>(&L::TotalSec);
}

// Serves both the island's equipment dictionary and the equipment of a work place, so a member
// added here takes effect in both.
void ApiResponseDataHelper::KeepMembersNotSent(EquipageValueStateData& converted,
                                               const EquipageValueStateData& device,
                                               const wire::EquipageValueStateData& server) {
    using S = wire::EquipageValueStateData;
    using L = EquipageValueStateData;
    const Keeper<L, S> keeper(converted, device, server);
    keeper.Keep<&S::ItemID>(&L::ItemID);
    keeper.Keep<&S::Quality>(&L::Quality);
    keeper.Keep<&S::Level>(&L::Level);
}

// A Progress that was sent wins even when it is lower than the device's; the two values are not
// compared.
void ApiResponseDataHelper::KeepMembersNotSent(PlayerMissionProgressData& converted,
                                               const PlayerMissionProgressData& device,
                                               const wire::PlayerMissionProgressData& server) {
    Keeper<PlayerMissionProgressData, wire::PlayerMissionProgressData>(converted, device, server)
        .Keep<&wire::PlayerMissionProgressData::Progress>(&PlayerMissionProgressData::Progress);
}

// RewardState and FinishTime are decided separately, so a record sent with only a new RewardState
// goes on with the device's FinishTime.
void ApiResponseDataHelper::KeepMembersNotSent(PlayerMissionRewardData& converted,
                                               const PlayerMissionRewardData& device,
                                               const wire::PlayerMissionRewardData& server) {
    using S = wire::PlayerMissionRewardData;
    using L = PlayerMissionRewardData;
    const Keeper<L, S> keeper(converted, device, server);
    keeper.Keep<&S::RewardState>(&L::RewardState);
    keeper.Keep<&S::FinishTime>(&L::FinishTime);
}

// RewardTimes is taken from one side or the other and not added up: a device count of 3 and a sent
// count of 1 give 1.
void ApiResponseDataHelper::KeepMembersNotSent(ItemInfoStateData& converted, const ItemInfoStateData& device,
                                               const wire::ItemInfoStateData& server) {
    Keeper<ItemInfoStateData, wire::ItemInfoStateData>(converted, device, server)
        .Keep<&wire::ItemInfoStateData::RewardTimes>(&ItemInfoStateData::RewardTimes);
}
