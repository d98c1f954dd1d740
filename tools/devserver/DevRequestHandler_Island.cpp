// The development server's answers to the island base families: every method applies the device's own
// rule (island/base/) to the caller's state.
#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "island/base/area/AreaExploreRules.h"
#include "island/base/base/BaseManagerBase.h"
#include "island/base/base/BaseRefreshRules.h"
#include "island/base/base/ItemPurchaseRules.h"
#include "island/base/building/BuildingUpgradeRules.h"
#include "island/base/campfire/CampfireQuestCreatorBase.h"
#include "island/base/make/BuildingMakeManagerBase.h"
#include "island/base/work/IslandRecords.h"
#include "island/base/workplace/WorkPlaceRules.h"
#include "net/errors/IAPIErrorStrategy.h"
#include "net/wire/RequestRecords.h"
#include "player/api/PlayerFailCodes.h"
#include "tools/devserver/DevCallReading.h"
#include "tools/devserver/DevRequestHandler.h"
#include "tools/devserver/IslandFamilyRules.h"
#include "tools/devserver/IslandPayloads.h"
#include "tools/devserver/ServerStateForm.h"
#include "tools/devserver/WorkPlayTie.h"

using dev_call::Answer;
using dev_call::IsNil;
using dev_call::ReadList;
using dev_call::ReadOne;
using dev_call::Refuse;

namespace {

using Outcome = IslandFamilyRules::Outcome;
using Ints2 = std::tuple<int32_t, int32_t>;
using Ints3 = std::tuple<int32_t, int32_t, int32_t>;
using Ints4 = std::tuple<int32_t, int32_t, int32_t, int32_t>;

// How far a device's clock may be off the server's for a batch's event times.
constexpr int64_t DeviceClockToleranceSeconds = 120;

// Stands in as the check of a method with no precondition to refuse on. The apply step then
// decides for itself whether there is anything to do, so a call that finds nothing due still
// succeeds.
ServerAPIResult Always() {
    return ServerAPIResult::Success();
}

// Builds a refusal before any rule has run, for input that read as a request but whose contents do
// not hold up. Callers test the refusal member to tell such an outcome from a completed one.
Outcome Refused(int code, std::string message) {
    Outcome outcome;
    outcome.refusal = IslandFamilyRules::Refusal{code, std::move(message)};
    return outcome;
}

wire::UtcTime NowUtc() {
    return ServerStateForm::Time(engine::DateTime::UtcNow());
}

// A batch's events lie between its popup's opening as the server sees it and now. The popup opened
// after the family's last batch (one popup at a time), and within the island's longest visit. A device
// clock off by at most DeviceClockToleranceSeconds either way is taken, each such time moved to the
// nearest end; a time further off refuses the batch (the device keeps it for its next flush).
template <class Event>
std::optional<Outcome> TimedEvents(const DevUserState& user, std::vector<Event>& events,
                                   const std::string& key) {
    constexpr int64_t tick = wire::UtcTime::kTicksPerSecond;
    const int64_t now = NowUtc().Ticks();
    // The stay is widened to 64 bits before it is multiplied, so the whole product down to ticks
    // is computed in 64 bits.
    const int64_t visit = now - int64_t{BaseManagerBase::IslandStayHours} * 3600 * tick;
    // The later of the two bounds wins. A user with no recorded batch under this key gets the
    // minimum time, so the longest visit alone sets the start; a batch accepted ten minutes ago
    // moves the start up to that moment, if the visit limit is longer than that.
    const int64_t opened = std::max(user.IslandTime(key).value_or(wire::UtcTime::Min()).Ticks(), visit);
    const int64_t tolerance = DeviceClockToleranceSeconds * tick;
    for (Event& event : events) {
        const int64_t at = event.DoEventTime.Ticks();
        // With now at 12:00:00, an event at 12:01:30 passes and is moved to 12:00:00 below, while
        // one at 12:02:01 is refused. One bad event refuses the whole list, and earlier events may
        // already have been moved by then, so a refused list must not be replayed.
        if (at > now + tolerance)
            return Refused(IAPIErrorStrategy::DeviceClockCode, "an event time lies in the future");
        if (at < opened - tolerance)
            return Refused(IAPIErrorStrategy::DeviceClockCode, "an event time lies before its popup opened");
        // The event is rewritten in place, so the replay that follows works with the corrected
        // times and not with those the device sent.
        event.DoEventTime = engine::DateTime(std::clamp(at, opened, now), engine::DateTimeKind::Utc);
    }
    // An empty result means the batch is accepted and the caller may replay it; a value is the
    // refusal to answer with.
    return std::nullopt;
}

}  // namespace

// Each branch reads the body into typed arguments, then hands a check and an apply step to
// IslandFamilyRules, which runs them against a copy of the caller's save. The branches only set
// readable and outcome; the answer is chosen once, at the end. A new method therefore needs a
// branch that sets both, and no return of its own.
DevAnswer DevRequestHandler::IslandFamily(const DevCall& call, const Caller& caller) {
    wire::ResponseResult reply;
    // This comes before the user's state is looked up, so a server without tables leaves the user
    // untouched. The reason travels as the fail message of a normal reply, not through Refuse as
    // the status failures below do.
    if (!TableManager::IsInit()) {
        reply.FailMessage = "the development server has no data tables (set Content in its settings)";
        return Answer(reply);
    }
    const std::string_view path = call.path;
    // "IAreaServiceApi/DoAreaExplore" gives "DoAreaExplore". The view points into call.path, so no
    // string is copied.
    const std::string_view method = path.substr(path.find('/') + 1);
    // This is the live state, unlike the save copied below it: play ties and island times set
    // through it take effect at once, without waiting for the write-back at the end. They may
    // therefore be changed only after the outcome is known not to be a refusal.
    DevUserState& user = store_.State(caller.userId);
    // The rules work on this copy, and the stored save is replaced only at the end, so a rule that
    // stops halfway cannot leave a half-changed save behind.
    wire::ApiSaveData changed = SaveOf(caller.userId);
    const auto run = [&changed](std::function<ServerAPIResult()> check, std::function<void()> apply) {
        return IslandFamilyRules::Run(changed, check, apply);
    };
    // The counterpart of run for work that is being closed: its apply step returns a
    // WorkFinishResult, which has to reach the outcome.
    const auto finish = [&changed](std::function<ServerAPIResult()> check,
                                   std::function<WorkFinishResult()> apply) {
        return IslandFamilyRules::RunFinish(changed, check, apply);
    };
    // An outcome still empty at the end means that no branch knew the method.
    std::optional<Outcome> outcome;
    // Starts true so that a method matching no branch is reported as unsupported and not as an
    // unreadable request.
    bool readable = true;
    Ints2 two{};
    Ints3 three{};
    Ints4 four{};
    int32_t one = 0;
    bool flag = false;
    std::string error;

    if (path.starts_with("IBaseServiceApi/")) {
        if (method == "DailyRefresh" || method == "PointRefresh") {
            // The flag is read only to prove that the body has the expected form; its value plays
            // no part in the refresh.
            readable = ReadOne(call.body, flag);
            const bool daily = method == "DailyRefresh";
            // A refresh runs when its hour has passed by the server's clock; one not due changes nothing
            // (noting the time then would decide no later refresh otherwise).
            if (readable)
                outcome = run(Always, [daily] {
                    SaveDataSystem& save = SaveDataSystem::Instance();
                    // Taken once, so the time the refresh is judged by is also the time stored as
                    // the last refresh.
                    const engine::DateTime now = engine::DateTime::UtcNow();
                    if (daily && BaseManagerBase::IsDailyRefreshDue(save.Get_LoginTime(), now)) {
                        BaseRefreshRules::DailyWork();
                        save.Set_LoginTime(now);
                    } else if (!daily &&
                               BaseManagerBase::IsPointRefreshDue(save.Get_RefreshPointTime(), now)) {
                        BaseRefreshRules::PointWork();
                        save.Set_RefreshPointTime(now);
                    }
                });
        } else if (method == "ExchangeNotEnoughItem" || method == "ExchangeNotEnoughItemWhiteGem") {
            std::tuple<int32_t, wire::NullableBytes> arguments{};
            // Null item bytes count as an unreadable request. Bytes that are present but do not
            // decode into items are refused further down with the decoder's error, so the two
            // cases get different answers.
            readable = ReadList(call.body, arguments) && std::get<1>(arguments).has_value();
            std::optional<std::vector<ItemValueStateData>> needs;
            if (readable)
                needs = IslandPayloads::Items(*std::get<1>(arguments), error);
            const bool white = method == "ExchangeNotEnoughItemWhiteGem";
            const int32_t mapID = std::get<0>(arguments);
            if (readable && !needs)
                outcome = Refused(PlayerFailCodes::NotAllowed, error);
            else if (readable)
                outcome = run([&] { return ItemPurchaseRules::CheckExchange(mapID, *needs, white); },
                              [&] { ItemPurchaseRules::Exchange(mapID, *needs, white); });
        } else if (method == "DailyMusicCoinLevelUp") {
            // The method takes no arguments, so only a nil body is accepted.
            readable = IsNil(call.body);
            if (readable)
                outcome = run(ItemPurchaseRules::CheckDailyMusicCoinLevelUp,
                              ItemPurchaseRules::DailyMusicCoinLevelUp);
        }
    } else if (path.starts_with("IAreaServiceApi/") || path.starts_with("IBuildingServiceApi/")) {
        // Exploring an area and upgrading a building take the same arguments and follow the same
        // steps. The service half of the path picks the rule class, and each branch below serves
        // both methods.
        const bool area = path.starts_with("IAreaServiceApi/");
        if (method == "DoAreaExplore" || method == "DoBuildingUpgrade") {
            readable = ReadList(call.body, four);
            // The values are unpacked before readable is tested, which is harmless because they
            // are used only when the read succeeded. The lambdas capture them by value.
            const auto [mapID, place, CharID, props] = four;
            if (readable && area)
                outcome =
                    run([=] { return AreaExploreRules::CheckDoAreaExplore(mapID, place, CharID, props); },
                        [=] { AreaExploreRules::DoAreaExplore(mapID, place, CharID, props); });
            else if (readable)
                outcome = run(
                    [=] { return BuildingUpgradeRules::CheckDoBuildingUpgrade(mapID, place, CharID, props); },
                    [=] { BuildingUpgradeRules::DoBuildingUpgrade(mapID, place, CharID, props); });
        } else if (method == "CheckExploreFinish" || method == "CheckUpgradeFinish") {
            readable = ReadList(call.body, two);
            const auto [mapID, place] = two;
            if (readable)
                outcome = run(Always, [=] {
                    if (area)
                        AreaExploreRules::CheckExploreFinish(mapID, place);
                    else
                        BuildingUpgradeRules::CheckUpgradeFinish(mapID, place);
                });
        } else if (method == "FinishExplore" || method == "FinishUpgrade") {
            readable = ReadList(call.body, two);
            const auto [mapID, place] = two;
            if (readable && area)
                outcome = finish([=] { return AreaExploreRules::CheckFinishExplore(mapID, place); },
                                 [=] { return AreaExploreRules::FinishExplore(mapID, place); });
            else if (readable)
                outcome = finish([=] { return BuildingUpgradeRules::CheckFinishUpgrade(mapID, place); },
                                 [=] { return BuildingUpgradeRules::FinishUpgrade(mapID, place); });
        } else if (method == "SkipExplore" || method == "SkipUpgrade") {
            readable = ReadList(call.body, two);
            const auto [CharID, SkipSec] = two;
            // The push is tied to the latest play told of since the work began, which it takes.
            if (readable) {
                // The rule's own check goes first, and the play tie is consulted only if it
                // passes, so a push wrong in both ways is answered with the rule's refusal.
                outcome = run(
                    [=, &user] {
                        ServerAPIResult rule = area ? AreaExploreRules::CheckSkipExplore(CharID, SkipSec)
                                                    : BuildingUpgradeRules::CheckSkipUpgrade(CharID, SkipSec);
                        return rule.IsSuccess ? WorkPlayTie::CheckPush(user, CharID) : rule;
                    },
                    [=] {
                        if (area)
                            AreaExploreRules::SkipExplore(CharID, SkipSec);
                        else
                            BuildingUpgradeRules::SkipUpgrade(CharID, SkipSec);
                    });
                // The play is used up only once the push has gone through; a refused push leaves
                // it available for another try.
                if (!outcome->refusal)
                    WorkPlayTie::Take(user);
            }
        } else if (method == "FinishExplore_Song" || method == "FinishUpgrade_Song") {
            readable = ReadOne(call.body, one);
            const int32_t CharID = one;
            // A song's close needs a play told of since the work began.
            const auto tied = [&user, CharID = CharID](ServerAPIResult rule) {
                // The rule's check has already run by now, as it is the argument, but a failed tie
                // takes precedence over its result. This is the reverse of the order used for a
                // push.
                ServerAPIResult tie = WorkPlayTie::CheckClose(user, CharID);
                return tie.IsSuccess ? rule : tie;
            };
            if (readable && area)
                outcome = finish([=] { return tied(AreaExploreRules::CheckFinishExplore_Song(CharID)); },
                                 [=] { return AreaExploreRules::FinishExplore_Song(CharID); });
            else if (readable)
                outcome = finish([=] { return tied(BuildingUpgradeRules::CheckFinishUpgrade_Song(CharID)); },
                                 [=] { return BuildingUpgradeRules::FinishUpgrade_Song(CharID); });
        }
    } else if (path.starts_with("IBuildingMakeServiceApi/") ||
               path.starts_with("ICampfireQuestServiceApi/")) {
        const bool campfire = path.starts_with("ICampfireQuestServiceApi/");
        if (!campfire && method == "GetAllFinishProduct") {
            readable = ReadList(call.body, two);
            const auto [mapID, buildingID] = two;
            if (readable)
                outcome = run(Always, [=] {
                    // A null record means there is no production building to collect from; the
                    // call then changes nothing and still succeeds.
                    if (BuildingValueStateData* record =
                            BuildingMakeManagerBase::ProductionBuilding(mapID, buildingID)) {
                        // Progress must be brought up to the server's present time before
                        // collecting, or Collect would work from the progress as it was last
                        // stored.
                        BuildingMakeManagerBase::MathRealProgress(mapID, *record, engine::DateTime::UtcNow());
                        BuildingMakeManagerBase::Collect(mapID, *record);
                    }
                });
        } else if (method == "DoAllEventList") {
            wire::NullableBytes bytes;
            readable = ReadOne(call.body, bytes) && bytes.has_value();
            // Each family keeps its own time, so a campfire batch does not shorten the span
            // allowed to the next building batch.
            const std::string key = campfire ? "Flush_Campfire" : "Flush_Make";
            if (readable && campfire) {
                std::optional<std::vector<CampfireEvent>> events =
                    IslandPayloads::CampfireEvents(*bytes, error);
                // After this the outcome is either a refusal, for undecodable events or a bad
                // time, or empty, which lets the replay below go ahead.
                outcome = !events ? std::optional<Outcome>(Refused(PlayerFailCodes::NotAllowed, error))
                                  : TimedEvents(user, *events, key);
                // The orders are the server's draw: a batch naming one the draw could not give is refused.
                if (!outcome)
                    outcome = IslandFamilyRules::RunRefusable(changed, [&] {
                        // Whether an order could have been drawn shows only while the batch is
                        // replayed, so checking and changing cannot be split into two steps as run
                        // wants them. The single step reports its own refusal instead.
                        const std::optional<int> undrawn = CampfireQuestCreatorBase::ReplayDrawn(*events);
                        return undrawn ? IslandRecords::NotAllowed("order " + std::to_string(*undrawn) +
                                                                   " is not one the campfire could draw")
                                       : ServerAPIResult::Success();
                    });
            } else if (readable) {
                std::optional<std::vector<BuildingMakeEvent>> events =
                    IslandPayloads::BuildingMakeEvents(*bytes, error);
                outcome = !events ? std::optional<Outcome>(Refused(PlayerFailCodes::NotAllowed, error))
                                  : TimedEvents(user, *events, key);
                if (!outcome)
                    outcome = run(Always, [&] { BuildingMakeManagerBase::Replay(*events); });
            }
            // Only an accepted batch moves the time. Suppose the last one was taken at 12:00 and a
            // batch is refused at 12:10: were the time moved then, an event of 12:05 sent again
            // would lie more than the tolerance before the opening and be refused for good.
            if (outcome && !outcome->refusal)
                user.SetIslandTime(key, NowUtc());
        }
    } else if (path.starts_with("IBuildingWorkPlaceServiceApi/")) {
        if (method == "MakeItem" || method == "MakeEquipage") {
            readable = ReadList(call.body, three);
            const auto [mapID, buildingID, productID] = three;
            // One check covers both kinds, told apart by this flag; only the apply step calls a
            // different rule for each.
            const bool equipment = method == "MakeEquipage";
            if (readable)
                outcome =
                    run([=] { return WorkPlaceRules::CheckMake(mapID, buildingID, productID, equipment); },
                        [=] {
                            if (equipment)
                                WorkPlaceRules::MakeEquipage(mapID, buildingID, productID);
                            else
                                WorkPlaceRules::MakeItem(mapID, buildingID, productID);
                        });
        } else if (method == "ReinforceEquipage") {
            std::tuple<int32_t, wire::NullableString> arguments{};
            readable = ReadList(call.body, arguments) && std::get<1>(arguments).has_value();
            const int32_t mapID = std::get<0>(arguments);
            // Runs even when the read failed or the string was null, so the empty default avoids
            // reaching into a missing value. It goes no further, because readable is then false.
            const std::string piece = std::get<1>(arguments).value_or(std::string());
            if (readable)
                outcome = run([=] { return WorkPlaceRules::CheckReinforce(mapID, piece); },
                              [=] { WorkPlaceRules::ReinforceEquipage(mapID, piece); });
        } else {
            // The methods left all take a map and a building, so the body is read once before the
            // name is looked at. A method with other arguments needs its own branch above this
            // one.
            readable = ReadList(call.body, two);
            const auto [mapID, buildingID] = two;
            // Left empty when the name matches none of those below, which the test before run
            // relies on to keep the outcome empty.
            std::function<ServerAPIResult()> check;
            std::function<void()> apply;
            if (method == "RewardMakeItem" || method == "RewardMakeEquipage") {
                const bool equipment = method == "RewardMakeEquipage";
                check = [=] { return WorkPlaceRules::CheckReward(mapID, buildingID, equipment); };
                apply = [=] {
                    if (equipment)
                        WorkPlaceRules::RewardMakeEquipage(mapID, buildingID);
                    else
                        WorkPlaceRules::RewardMakeItem(mapID, buildingID);
                };
            } else if (method == "FinishMake") {
                check = Always;
                apply = [=] { WorkPlaceRules::FinishMake(mapID, buildingID); };
            } else if (method == "GemSkipMake") {
                check = [=] { return WorkPlaceRules::CheckGemSkip(mapID, buildingID); };
                apply = [=] { WorkPlaceRules::GemSkipMake(mapID, buildingID); };
            } else if (method == "TicketSkipMake") {
                check = [=] { return WorkPlaceRules::CheckTicketSkip(mapID, buildingID); };
                apply = [=] { WorkPlaceRules::TicketSkipMake(mapID, buildingID); };
            } else if (method == "AdsSkipMake") {
                check = [=] { return WorkPlaceRules::CheckAdsSkip(mapID, buildingID); };
                apply = [=] { WorkPlaceRules::AdsSkipMake(mapID, buildingID); };
            }
            if (readable && check)
                outcome = run(check, apply);
        }
    }
    // Tested before the outcome, since a failed read leaves that empty too and would otherwise be
    // reported as an unsupported method.
    if (!readable)
        return Refuse(DevAnswer::InvalidArgument, "the request does not read");
    if (!outcome)
        return Refuse(DevAnswer::Unimplemented, NotSupported);
    // Conclude fills the reply and tells whether the copy is to be kept. If not, the copy is
    // dropped along with whatever a rule did to it, and the stored save stays as it was.
    if (IslandFamilyRules::Conclude(*outcome, reply, changed))
        SaveOf(caller.userId) = changed;
    return Answer(reply);
}
