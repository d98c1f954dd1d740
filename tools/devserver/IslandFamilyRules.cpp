/*
 * Runs the device's rules on a user's server state by swapping that state in as the live save for
 * a short scope. Run and RunFinish both end in RunRefusable, which converts the state, runs the
 * rule, and writes the result back only on success; Read uses the same scope but writes nothing
 * back. Conclude then turns the outcome into a reply. The live save is shared by the whole
 * process, so two of these scopes must not run at the same time on different threads.
 */
#include "tools/devserver/IslandFamilyRules.h"

#include <map>
#include <utility>
#include <vector>

#include "data/save/SaveDataSystem.h"
#include "player/map/MapPendingResults.h"
#include "tools/devserver/ServerStateForm.h"

namespace {

// The user's state as the live save for the scope; the device's own live save, and its islands'
// pending level results, come back after (the rule's own results are dropped).
class LiveState {
public:
    // The converted state starts in held_ and the swap exchanges it with the device's save, which
    // then waits in held_. The pending results are swapped with an empty map, so the rule starts
    // with none.
    explicit LiveState(const wire::ApiSaveData& state) : held_(ServerStateForm::ToLocal(state)) {
        std::swap(SaveDataSystem::Instance().SaveData, held_);
        MapPendingResults::Swap(heldResults_);
    }
    // The same swaps again undo the first ones. Being in the destructor, they also run on an early
    // return or an exception.
    ~LiveState() {
        std::swap(SaveDataSystem::Instance().SaveData, held_);
        MapPendingResults::Swap(heldResults_);
    }
    // A copy would swap a second time when destroyed and put the wrong save back.
    LiveState(const LiveState&) = delete;
    LiveState& operator=(const LiveState&) = delete;

private:
    SaveData held_;
    std::map<int, std::vector<MapAddExpResult>> heldResults_;
};

// Turns the check's answer round: success becomes an empty refusal, and a failure keeps its code
// and message.
std::optional<IslandFamilyRules::Refusal> Refused(const ServerAPIResult& check) {
    if (check.IsSuccess)
        return std::nullopt;
    return IslandFamilyRules::Refusal{check.FailCode, check.FailMessage};
}

// Copies field by field, so a value added to the device's record reaches the reply only when it is
// added here too.
wire::CharacterAddExpResult WireExp(const CharacterAddExpResult& local) {
    wire::CharacterAddExpResult server;
    server.AddExp = local.AddExp;
    server.Old_Level = local.Old_Level;
    server.Old_Exp = local.Old_Exp;
    server.New_Level = local.New_Level;
    server.New_Exp = local.New_Exp;
    server.Old_Stamina = local.Old_Stamina;
    server.Old_Strength = local.Old_Strength;
    server.Old_Agile = local.Old_Agile;
    server.Old_Collect = local.Old_Collect;
    server.Old_Spirituality = local.Old_Spirituality;
    server.New_Stamina = local.New_Stamina;
    server.New_Strength = local.New_Strength;
    server.New_Agile = local.New_Agile;
    server.New_Collect = local.New_Collect;
    server.New_Spirituality = local.New_Spirituality;
    return server;
}

}  // namespace

IslandFamilyRules::Outcome IslandFamilyRules::Run(wire::ApiSaveData& state,
                                                  const std::function<ServerAPIResult()>& check,
                                                  const std::function<void()>& apply) {
    // Uses the collect path with a default result, so both kinds of rule share one order of check,
    // change and write-back.
    return RunFinish(state, check, [&apply]() {
        apply();
        return WorkFinishResult{};
    });
}

IslandFamilyRules::Outcome IslandFamilyRules::RunFinish(wire::ApiSaveData& state,
                                                        const std::function<ServerAPIResult()>& check,
                                                        const std::function<WorkFinishResult()>& apply) {
    std::optional<WorkFinishResult> finish;
    // Check and apply run inside one live scope, so apply sees exactly the state that was checked.
    Outcome outcome = RunRefusable(state, [&] {
        const ServerAPIResult checked = check();
        if (checked.IsSuccess)
            finish = apply();
        return checked;
    });
    if (!outcome.refusal)
        outcome.finish = std::move(finish);
    return outcome;
}

IslandFamilyRules::Outcome IslandFamilyRules::RunRefusable(wire::ApiSaveData& state,
                                                           const std::function<ServerAPIResult()>& change) {
    Outcome outcome;
    std::optional<SaveData> changed;
    {
        LiveState live(state);
        outcome.refusal = Refused(change());
        // The state has not been written yet, so whatever the rule changed before refusing goes
        // away with the live save.
        if (outcome.refusal)
            return outcome;
        // The result must be moved out before the scope closes, because the destructor puts the
        // device's save back in its place.
        changed = std::move(SaveDataSystem::Instance().SaveData);
    }
    // The old state is also an input of the conversion, so it is overwritten only once the new one
    // is complete.
    state = ServerStateForm::ToWire(*changed, state);
    return outcome;
}

// Changes made by `read` touch only the converted copy and are dropped at the end of the scope.
void IslandFamilyRules::Read(wire::ApiSaveData& state, const std::function<void()>& read) {
    LiveState live(state);
    read();
}

bool IslandFamilyRules::Conclude(const Outcome& outcome, wire::ResponseResult& reply,
                                 const wire::ApiSaveData& changed) {
    if (outcome.refusal) {
        reply.FailCode = outcome.refusal->code;
        reply.FailMessage = outcome.refusal->message;
        return false;
    }
    reply.IsSuccess = true;
    reply.ResultData = changed;
    // Rules that collect no work also carry a finish record, so the work type decides whether the
    // partial results are sent.
    if (outcome.finish && outcome.finish->Work.WorkType != eWorkType::None)
        AttachFinish(reply, *outcome.finish);
    return true;
}

void IslandFamilyRules::AttachFinish(wire::ResponseResult& reply, const WorkFinishResult& finish) {
    reply.CharacterAddExpResult = WireExp(finish.AddExpResult);
    reply.TempWorkValueStateData = ServerStateForm::Work(finish.Work);
    reply.TempMissionValueStateData = ServerStateForm::Mission(finish.Mission);
    // An area explore sends its old area even when that area's ID is 0; other work sends it only
    // when an area was filled in.
    if (finish.OldArea.ID != 0 || finish.Work.WorkType == eWorkType::AreaExplore)
        reply.OldAreaValueStateData = ServerStateForm::Area(finish.OldArea);
    if (finish.Work.WorkType == eWorkType::BuildingUpgrade)
        reply.OldBuildingValueStateData = ServerStateForm::Building(finish.OldBuilding);
}
