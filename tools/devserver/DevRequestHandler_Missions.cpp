// The development server's answers to the mission families: every method applies the device's own
// rule (missions/) to the caller's state.
#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "data/tables/manager/TableManager.h"
#include "missions/achievements/AchievementRules.h"
#include "missions/challenges/ChallengeOdds.h"
#include "missions/festivals/FestivalRules.h"
#include "missions/hunts/HuntAreaRules.h"
#include "missions/points/MissionPointRules.h"
#include "missions/tasks/TaskRules.h"
#include "net/wire/RequestRecords.h"
#include "tools/devserver/DevCallReading.h"
#include "tools/devserver/DevRequestHandler.h"
#include "tools/devserver/IslandFamilyRules.h"
#include "tools/devserver/SongRecordRules.h"
#include "tools/devserver/WorkPlayTie.h"

using dev_call::Answer;
using dev_call::ReadList;
using dev_call::Refuse;

namespace {

using Outcome = IslandFamilyRules::Outcome;

// The check handed to run by calls that refuse nothing themselves, such as CheckHuntAreaFInish and
// CheckFestivalEnd; what they do is left to the apply step.
ServerAPIResult Always() {
    return ServerAPIResult::Success();
}

// The first refusal of the checks, in order; success when all pass.
ServerAPIResult FirstRefusal(std::initializer_list<std::function<ServerAPIResult()>> checks) {
    // Stops at the first failure, so a later check can count on the earlier ones having passed.
    // Callers here put the game rule first and the play tie second.
    for (const std::function<ServerAPIResult()>& check : checks) {
        if (ServerAPIResult result = check(); !result.IsSuccess)
            return result;
    }
    return ServerAPIResult::Success();
}

}  // namespace

// The family branches read the arguments from the body into a tuple, set readable, and fill
// outcome through run or finish with a check and an apply step; the reward code branch answers by
// itself. The lines at the end turn readable and outcome into the one answer.
DevAnswer DevRequestHandler::MissionFamily(const DevCall& call, const Caller& caller) {
    wire::ResponseResult reply;
    // Tested before the caller's state is fetched. The caller gets an ordinary answer with a
    // FailMessage here, not a Refuse.
    if (!TableManager::IsInit()) {
        reply.FailMessage = "the development server has no data tables (set Content in its settings)";
        return Answer(reply);
    }
    const std::string_view path = call.path;
    // IHuntAreaServiceApi/DoHuntArea gives DoHuntArea. In a path without a slash, find gives npos,
    // npos + 1 wraps to 0 and method is the whole path.
    const std::string_view method = path.substr(path.find('/') + 1);
    // A reference to the stored state: WorkPlayTie checks and takes plays on it directly, apart
    // from the copy of the save below.
    DevUserState& user = store_.State(caller.userId);
    // The copy that run and finish work on. It goes back to the store in the assignment near the
    // end, so a call that returns earlier, such as one whose body does not read, skips that write.
    wire::ApiSaveData changed = SaveOf(caller.userId);
    // run is for work whose apply step returns nothing; finish, below, is for work whose apply
    // step returns a WorkFinishResult. Both hold changed by reference, so they must not outlive
    // this call.
    const auto run = [&changed](std::function<ServerAPIResult()> check, std::function<void()> apply) {
        return IslandFamilyRules::Run(changed, check, apply);
    };
    const auto finish = [&changed](std::function<ServerAPIResult()> check,
                                   std::function<WorkFinishResult()> apply) {
        return IslandFamilyRules::RunFinish(changed, check, apply);
    };
    // Stays empty when no branch knows the method or when the body does not read; readable tells
    // the two apart at the end.
    std::optional<Outcome> outcome;
    bool readable = true;

    if (path.starts_with("IMissionPointServiceApi/")) {
        if (method == "DoMissionPoint") {
            std::tuple<int32_t, wire::NullableString, int32_t, int32_t, int32_t> arguments{};
            // A null id counts as an unreadable request, the same as a body that does not fit the
            // tuple. ReadList runs first, so the id is looked at only after a successful read.
            readable = ReadList(call.body, arguments) && std::get<1>(arguments).has_value();
            const auto& [mapID, id, CharID, props, song] = arguments;
            const std::string point = id.value_or(std::string());
            if (readable)
                outcome =
                    run([=] { return MissionPointRules::CheckDoMissionPoint(mapID, point, CharID, props); },
                        [=] { MissionPointRules::DoMissionPoint(mapID, point, CharID, props, song); });
        } else if (method == "CheckMissionPointFInish" || method == "FinishMissionPoint") {
            std::tuple<int32_t, wire::NullableString> arguments{};
            readable = ReadList(call.body, arguments) && std::get<1>(arguments).has_value();
            const int32_t mapID = std::get<0>(arguments);
            const std::string point = std::get<1>(arguments).value_or(std::string());
            // This call goes through run with a check that refuses nothing, while
            // FinishMissionPoint goes through finish, because its rule returns a result.
            if (readable && method == "CheckMissionPointFInish")
                outcome = run(Always, [=] { MissionPointRules::CheckMissionPointFInish(mapID, point); });
            else if (readable)
                outcome = finish([=] { return MissionPointRules::CheckFinishMissionPoint(mapID, point); },
                                 [=] { return MissionPointRules::FinishMissionPoint(mapID, point); });
        } else if (method == "SkipMissionPoint") {
            std::tuple<int32_t, int32_t> arguments{};
            readable = ReadList(call.body, arguments);
            const auto [CharID, SkipSec] = arguments;
            // A push, tied to a play told of since the work began.
            if (readable)
                outcome = run(
                    [=, &user] {
                        // The order matters: with the tie second, a skip that the mission rule
                        // turns down gets that rule's refusal, even when the tie would fail too.
                        return FirstRefusal(
                            {[=] { return MissionPointRules::CheckSkipMissionPoint(CharID, SkipSec); },
                             [&] { return WorkPlayTie::CheckPush(user, CharID); }});
                    },
                    [=] { MissionPointRules::SkipMissionPoint(CharID, SkipSec); });
            // Taken after the outcome is known, so a refused skip does not use up the play.
            // outcome is tested first because it is empty when the body did not read.
            if (outcome && !outcome->refusal)
                WorkPlayTie::Take(user);
        } else if (method == "FinishMissionPoint_Song" || method == "WorkProgressPush") {
            std::tuple<int32_t, bool> arguments{};
            readable = ReadList(call.body, arguments);
            const auto [CharID, flag] = arguments;
            // A cleared point is tied to a play told of since the work began, which it takes, unless the
            // character's success there is certain (the fast pass, no song); a point not cleared pays
            // nothing and needs neither. The close's clear is the one the pushes decided.
            if (readable && method == "WorkProgressPush") {
                // Set inside the check and read after run has returned, hence the capture by
                // reference. It stays false when the mission rule refuses or the point is not
                // cleared.
                bool played = false;
                outcome = run(
                    [=, &user, &played] {
                        return FirstRefusal({[=] { return MissionPointRules::CheckWorkProgressPush(CharID); },
                                             [&] {
                                                 // Without a clear the tie is not asked for, played
                                                 // stays false and no play is taken below.
                                                 if (!flag)
                                                     return ServerAPIResult::Success();
                                                 // The tie is asked before the fast pass, so a play
                                                 // that is there is taken even if the fast pass would
                                                 // have let the push through.
                                                 ServerAPIResult tied = WorkPlayTie::CheckPush(user, CharID);
                                                 played = tied.IsSuccess;
                                                 // When the tie fails but the fast pass holds, the
                                                 // push succeeds and played stays false, so nothing
                                                 // is taken; when both fail, the tie's own refusal
                                                 // goes back.
                                                 return played || ChallengeOdds::ProgressFastPass(CharID)
                                                            ? ServerAPIResult::Success()
                                                            : tied;
                                             }});
                    },
                    [=] { MissionPointRules::WorkProgressPush(CharID, flag); });
                if (played && !outcome->refusal)
                    WorkPlayTie::Take(user);
            } else if (readable) {
                // Closing asks CheckClose where a push asks CheckPush, and no Take follows it
                // here.
                outcome = finish(
                    [=, &user] {
                        return FirstRefusal(
                            {[=] { return MissionPointRules::CheckFinishMissionPoint_Song(CharID); },
                             [&] { return WorkPlayTie::CheckClose(user, CharID); }});
                    },
                    [=] { return MissionPointRules::FinishMissionPoint_Song(CharID, flag); });
            }
        }
    }
    if (path.starts_with("IHuntAreaServiceApi/")) {
        if (method == "DoHuntArea") {
            std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t> arguments{};
            readable = ReadList(call.body, arguments);
            const auto [mapID, huntAreaID, CharID, props, song] = arguments;
            if (readable)
                outcome =
                    run([=] { return HuntAreaRules::CheckDoHuntArea(mapID, huntAreaID, CharID, props); },
                        [=] { HuntAreaRules::DoHuntArea(mapID, huntAreaID, CharID, props); });
        } else if (method == "CheckHuntAreaFInish" || method == "FinishHuntArea") {
            std::tuple<int32_t, int32_t> arguments{};
            readable = ReadList(call.body, arguments);
            const auto [mapID, huntAreaID] = arguments;
            if (readable && method == "CheckHuntAreaFInish")
                outcome = run(Always, [=] { HuntAreaRules::CheckHuntAreaFInish(mapID, huntAreaID); });
            else if (readable)
                outcome = finish([=] { return HuntAreaRules::CheckFinishHuntArea(mapID, huntAreaID); },
                                 [=] { return HuntAreaRules::FinishHuntArea(mapID, huntAreaID); });
        } else if (method == "SkipHuntArea") {
            std::tuple<int32_t, int32_t> arguments{};
            readable = ReadList(call.body, arguments);
            const auto [CharID, SkipSec] = arguments;
            // A push, tied to a play told of since the hunt began.
            if (readable)
                outcome = run(
                    [=, &user] {
                        return FirstRefusal(
                            {[=] { return HuntAreaRules::CheckSkipHuntArea(CharID, SkipSec); },
                             [&] { return WorkPlayTie::CheckPush(user, CharID); }});
                    },
                    [=] { HuntAreaRules::SkipHuntArea(CharID, SkipSec); });
            if (outcome && !outcome->refusal)
                WorkPlayTie::Take(user);
        } else if (method == "FinishHuntArea_Song") {
            std::tuple<int32_t, bool> arguments{};
            readable = ReadList(call.body, arguments);
            // The second argument is read with the list but not passed on: the check and the
            // finishing rule work from CharID alone.
            const int32_t CharID = std::get<0>(arguments);
            // A song closes a hunt that its pushes brought to its end, after a play told of since it began.
            if (readable)
                outcome = finish(
                    [=, &user] {
                        return FirstRefusal({[=] { return HuntAreaRules::CheckFinishHuntArea_Song(CharID); },
                                             [&] { return WorkPlayTie::CheckClose(user, CharID); }});
                    },
                    [=] { return HuntAreaRules::FinishHuntArea_Song(CharID); });
        }
    }
    if (path.starts_with("IGameTaskServiceApi/") || path.starts_with("IActivityTaskServiceApi/")) {
        // The kind comes from the service named in the path. It picks the argument layout of the
        // Do call below and is handed to the task checks.
        const TaskRules::Kind kind = path.starts_with("IGameTaskServiceApi/") ? TaskRules::Kind::GameTask
                                                                              : TaskRules::Kind::ActivityTask;
        if (method == "DoGameTask" || method == "DoActivityTask") {
            int32_t mapID = 0;
            std::string task;
            int32_t place = 0;
            int32_t CharID = 0;
            int32_t props = 0;
            std::vector<int32_t> drawn;
            // The two layouts differ: an activity task has one more number, place, between the
            // task id and CharID, so the arguments after the id would not line up in the other
            // tuple.
            if (kind == TaskRules::Kind::GameTask) {
                std::tuple<int32_t, wire::NullableString, int32_t, int32_t, std::vector<int32_t>> arguments{};
                readable = ReadList(call.body, arguments) && std::get<1>(arguments).has_value();
                std::tie(mapID, std::ignore, CharID, props, drawn) = arguments;
                task = std::get<1>(arguments).value_or(std::string());
            } else {
                std::tuple<int32_t, wire::NullableString, int32_t, int32_t, int32_t, std::vector<int32_t>>
                    arguments{};
                readable = ReadList(call.body, arguments) && std::get<1>(arguments).has_value();
                // place is read to reach the arguments after it; the task rules called below do
                // not receive it.
                std::tie(mapID, std::ignore, place, CharID, props, drawn) = arguments;
                task = std::get<1>(arguments).value_or(std::string());
            }
            const std::vector<int> songs(drawn.begin(), drawn.end());
            if (readable)
                outcome = run([=] { return TaskRules::CheckDoTask(kind, mapID, task, CharID, props, songs); },
                              [=] { TaskRules::DoTask(kind, mapID, task, CharID, props, songs); });
        } else if (method == "FinishGameTask" || method == "FinishActivityTask") {
            std::tuple<int32_t, wire::NullableString> arguments{};
            readable = ReadList(call.body, arguments) && std::get<1>(arguments).has_value();
            const int32_t mapID = std::get<0>(arguments);
            const std::string task = std::get<1>(arguments).value_or(std::string());
            // The check gets the kind but FinishTask does not, so a test that depends on the kind
            // has to be made in the check.
            if (readable)
                outcome = finish([=] { return TaskRules::CheckFinishTask(kind, mapID, task); },
                                 [=] { return TaskRules::FinishTask(mapID, task); });
        } else if (method == "FinishGameTask_Song" || method == "FinishActivityTask_Song") {
            std::tuple<int32_t, bool> arguments{};
            readable = ReadList(call.body, arguments);
            const auto [CharID, clear] = arguments;
            // Here too, kind and clear go to the check alone; FinishTask_Song is given just
            // CharID.
            if (readable)
                outcome = finish([=] { return TaskRules::CheckFinishTask_Song(kind, CharID, clear); },
                                 [=] { return TaskRules::FinishTask_Song(CharID); });
        }
    }
    // This path is compared whole and answered at once, without run or a write to the save, so
    // another method of the same service falls through to Unimplemented.
    if (path == "IRewardCodeServiceApi/UseRewardCode") {
        // The development server keeps no codes: every code is not valid, as on the device.
        wire::NullableString code;
        // The body must still read, but unlike an achievement id the code gets no null test, since
        // its content is not looked at.
        if (!dev_call::ReadOne(call.body, code))
            return Refuse(DevAnswer::InvalidArgument, "the request does not read");
        reply.FailCode = 1002;
        reply.FailMessage = "InvalidRewardCode";
        return Answer(reply);
    }
    if (path.starts_with("IAchievementServiceApi/")) {
        // A Singer row's progress from the device is read but never trusted: the song counters are
        // counted again from the song records kept here, then the stored counter decides.
        std::string achievement;
        // Set for GetReward_Singer and empty for GetReward; the check below uses this to decide
        // whether to count the songs again.
        std::optional<wire::NullableBytes> songs;
        if (method == "GetReward") {
            wire::NullableString id;
            readable = dev_call::ReadOne(call.body, id) && id.has_value();
            achievement = id.value_or(std::string());
        } else if (method == "GetReward_Singer") {
            std::tuple<wire::NullableString, int32_t> arguments{};
            readable = ReadList(call.body, arguments) && std::get<0>(arguments).has_value();
            achievement = std::get<0>(arguments).value_or(std::string());
            songs = store_.State(caller.userId).SongLibRecord;
        }
        // The names are tested again because an unknown method of this service leaves readable
        // true and achievement empty, and must reach Unimplemented, not the rules.
        if (readable && (method == "GetReward" || method == "GetReward_Singer"))
            outcome = run(
                [=] {
                    // Counted with the user's state live: the charts the player is shown.
                    if (songs)
                        SongRecordRules::RaiseCounters(*songs);
                    // Comes after RaiseCounters, so the reward is judged on the counters just
                    // raised.
                    return AchievementRules::CheckGetReward(achievement, true);
                },
                [=] { AchievementRules::GetReward(achievement); });
    }
    if (path.starts_with("IFestivalServiceApi/")) {
        if (method == "DoFestival") {
            std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t> arguments{};
            readable = ReadList(call.body, arguments);
            const auto [mapID, buildingID, festivalID, CharID, props, song] = arguments;
            if (readable)
                outcome = run(
                    [=] {
                        return FestivalRules::CheckDoFestival(mapID, buildingID, festivalID, CharID, props);
                    },
                    [=] { FestivalRules::DoFestival(mapID, buildingID, festivalID, CharID, props, song); });
        } else if (method == "StartFestival") {
            std::tuple<int32_t, bool> arguments{};
            readable = ReadList(call.body, arguments);
            const auto [CharID, clear] = arguments;
            // Starting goes through finish, not run, because StartFestival returns a
            // WorkFinishResult.
            if (readable)
                outcome = finish([=] { return FestivalRules::CheckStartFestival(CharID, clear); },
                                 [=] {
                                     FestivalValueStateData started;
                                     return FestivalRules::StartFestival(CharID, clear, started);
                                 });
        } else if (method == "CheckFestivalEnd") {
            std::tuple<int32_t, int32_t> arguments{};
            readable = ReadList(call.body, arguments);
            const auto [mapID, buildingID] = arguments;
            if (readable)
                outcome = run(Always, [=] { FestivalRules::CheckFestivalEnd(mapID, buildingID); });
        }
    }
    // Must come before the test of outcome: an unreadable body leaves outcome empty too and would
    // otherwise be answered as Unimplemented.
    if (!readable)
        return Refuse(DevAnswer::InvalidArgument, "the request does not read");
    if (!outcome)
        return Refuse(DevAnswer::Unimplemented, NotSupported);
    // Conclude gets the reply to fill and says whether the working copy replaces the stored save
    // as a whole.
    if (IslandFamilyRules::Conclude(*outcome, reply, changed))
        SaveOf(caller.userId) = changed;
    // A call that the rules refused is also answered here; Refuse is kept for bodies that do not
    // read and methods that are not known.
    return Answer(reply);
}
