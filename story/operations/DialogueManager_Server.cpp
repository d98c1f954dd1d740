/*
 * Sends the story's calls to the server and folds the replies into the live save that getter_
 * reads. Before its request an operation takes a token keyed by its path and arguments. The four
 * calls without a result go through Send, which turns an exception into a failed reply that is
 * then only logged; the random drama and the special event hand a request and a merge step to
 * ServerOperation::Run and return its result. AddDialogueUnlock and SetMainProgress write to the
 * save before they send, while the grants and options touch it only once a reply has come.
 */
#include "story/operations/DialogueManager_Server.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "data/save/SaveDataSystem.h"
#include "data/save/model/MissionValueStateData.h"
#include "data/save/model/WorkValueStateData.h"
#include "engine/base/Log.h"
#include "net/api/APIManager.h"
#include "net/wire/merge/ApiSaveTranformer.h"
#include "player/api/ServerOperation.h"
#include "player/items/RewardHoldings.h"
#include "player/map/MapManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "story/operations/DialogueManager.h"
#include "story/operations/StoryRules.h"
#include "ui/services/UiServices.h"

namespace {

std::string Path(const char* method) {
    return std::string(DialogueManager_Server::Service) + method;
}

// Progress is merged before rewards, and a failure in the first leaves the second untouched; the
// caller sees one false for both.
bool MergeMissions(const wire::ResponseResult& reply) {
    return ApiSaveTranformer::Transform_PlayerMissionProgress(reply.ResultData) &&
           ApiSaveTranformer::Transform_PlayerMissionReward(reply.ResultData);
}

// The reply holds a record of the character (island events have none).
bool HoldsCharacter(const wire::ResponseResult& reply, int CharID) {
    if (!reply.ResultData || !reply.ResultData->CharacterValueStateDatas)
        return false;
    // The records are keyed by the ID as decimal text, so character 12 is looked up as "12". A key
    // that is present but carries no value counts as no record.
    const auto* entry = reply.ResultData->CharacterValueStateDatas->Find(std::to_string(CharID));
    return entry != nullptr && entry->has_value();
}

}  // namespace

DialogueManager_Server::DialogueManager_Server(std::shared_ptr<::DialogueManager_Getter_Client> getter,
                                               const std::string& serverUrl, int port)
    : DialogueManager_Server(std::move(getter), std::make_unique<Client>(serverUrl, port)) {}

DialogueManager_Server::DialogueManager_Server(std::shared_ptr<::DialogueManager_Getter_Client> getter,
                                               std::unique_ptr<Client> client)
    : mServiceClient(std::move(client)), getter_(std::move(getter)) {}

// Signs in, then runs the call through APIManager::ApiHandler with the user's ID and token.
// Sign-in lies inside the try as well, so a failed sign-in reaches the caller as an unsuccessful
// reply, just as a failed request does. Callers therefore test IsSuccess and need no catch of
// their own for standard exceptions.
template <class Call>
engine::Task<wire::ResponseResult> DialogueManager_Server::Send(std::string requestToken, Call call) {
    std::optional<wire::ResponseResult> failure;
    try {
        engine::Task<ServerOperation::Identity> signedIn = ServerOperation::SignedIn();
        const ServerOperation::Identity identity = co_await std::move(signedIn);
        // The lambda holds references to identity, requestToken and call, which live in this
        // coroutine's frame. That works because the handler's task is awaited below before the
        // frame ends; the lambda must not be kept any longer.
        auto send = [&](Client& c) { return call(c, identity.userId, identity.idToken, requestToken); };
        engine::Task<wire::ResponseResult> handled = APIManager::ApiHandler(*mServiceClient, send);
        // The await has to stand inside the try: handing the task on without awaiting it here
        // would let its exceptions pass the catches below.
        co_return co_await std::move(handled);
    } catch (const engine::TaskCancelled&) {
        // Cancellation goes on to whoever awaits this task and is not turned into a failed reply,
        // so a cancelled call is not logged as an error. This catch must stay ahead of the general
        // one.
        throw;
    } catch (const std::exception& error) {
        failure = APIManager::FailureOf(error);
    }
    co_return std::move(*failure);
}

void DialogueManager_Server::LogFailure(const char* operation, const wire::ResponseResult& reply) {
    engine::Log::Error(std::string("DialogueManager_Server.") + operation + ": (" +
                       std::to_string(reply.FailCode) + ") " + reply.FailMessage.value_or(std::string()));
}

// Marks the dialogue as read on the device and then tells the server. The reply's records are not
// merged; only its success is looked at.
engine::Task<void> DialogueManager_Server::AddDialogueUnlock(std::string dialogueID, bool isRepeatApi) {
    // The server runs the same rule: a read it would refuse is neither marked nor sent.
    if (const ServerAPIResult check = StoryRules::CheckDialogueUnlock(dialogueID); !check.IsSuccess) {
        engine::Log::Warning("DialogueManager_Server: " + check.FailMessage);
        co_return;
    }
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf(Path("AddDialogueUnlock"), dialogueID));
    // The mark is set before the first await, so the device counts the dialogue as read while the
    // request is still under way. It also stays when the request fails.
    PlayerInfoManager::AddDialogueUnlock(dialogueID);
    engine::Task<wire::ResponseResult> sent = Send(
        std::move(token),
        [dialogueID](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.AddDialogueUnlock(user, id, dialogueID, request);
        });
    const wire::ResponseResult reply = co_await std::move(sent);
    if (!reply.IsSuccess)
        LogFailure("AddDialogueUnlock", reply);
}

// Stores the progress through the getter first, then sends it and merges the profile from the
// reply. A refused value returns before a token is taken, so it leaves no trace in the save.
engine::Task<void> DialogueManager_Server::SetMainProgress(int ToProgress, bool isRepeatApi) {
    if (const ServerAPIResult check = StoryRules::CheckMainProgress(ToProgress); !check.IsSuccess) {
        engine::Log::Warning("DialogueManager_Server: " + check.FailMessage);
        co_return;
    }
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf(Path("SetMainProgress"), static_cast<int32_t>(ToProgress)));
    // The getter's own task is awaited to its end before the request starts, so the reply's
    // profile is merged over the stored value and not the other way round.
    engine::Task<void> stored = getter_->SetMainProgress(ToProgress);
    co_await std::move(stored);
    engine::Task<wire::ResponseResult> sent = Send(
        std::move(token),
        [ToProgress](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.SetMainProgress(user, id, ToProgress, request);
        });
    const wire::ResponseResult reply = co_await std::move(sent);
    if (!reply.IsSuccess) {
        LogFailure("SetMainProgress", reply);
        co_return;
    }
    if (!ApiSaveTranformer::Transform_PlayerInfo(reply.ResultData,
                                                 SaveDataSystem::Instance().Get_PlayerInfoDataShared())) {
        engine::Log::Error("DialogueManager_Server.SetMainProgress: the reply's profile could not be merged");
        co_return;
    }
    // Reached only after the profile was merged: a failed call or merge returns earlier and
    // reports nothing to the lobby.
    UiServices::LobbyServices()->ReportProgress_StoryClear();
}

// Shared by FinishMainStory and SetMainStoryProgress. It takes the step and the holdings before
// the merge, merges the reply as a whole, and then compares. False means the merge failed, and in
// that case neither the step nor the waiting rewards are touched.
bool DialogueManager_Server::MergeStoryGrant(const wire::ResponseResult& reply, int mapID, int progress) {
    // Both the step and the held counts must be read before the merge, because the merge
    // overwrites the very records they come from.
    const int stepBefore = getter_->GetMapValueStateData(mapID).MainStoryProgress;
    const std::vector<ItemValueStateData> rewards = DialogueManager::StepRewards(mapID, progress);
    const std::vector<int64_t> held = RewardHoldings::Of(mapID, rewards);
    // All or nothing: a record missing after others merged puts them back.
    auto merge = [mapID](const wire::ResponseResult& granted) {
        // The chain stops at the first record that cannot be merged, and MergeWhole gets that as
        // one false. A new kind of record belongs inside this chain, or it would fall outside the
        // all-or-nothing rule.
        return ApiSaveTranformer::Transform_PlayerInfo(
                   granted.ResultData, SaveDataSystem::Instance().Get_PlayerInfoDataShared()) &&
               ApiSaveTranformer::Transform_Character_All(granted.ResultData) &&
               ServerOperation::MergeItems(granted, mapID) &&
               ApiSaveTranformer::Transform_Map(granted.ResultData, mapID) && MergeMissions(granted);
    };
    if (!ServerOperation::MergeWhole(reply, merge))
        return false;
    // With step 5 before, a reply holding 4 is set back to max(4, 5) = 5, and a reply holding 6 is
    // set to 6 through MapManager. An equal step needs no call.
    const int merged = getter_->GetMapValueStateData(mapID).MainStoryProgress;
    if (merged != stepBefore)
        MapManager::SetMainStoryProgress(mapID, std::max(merged, stepBefore));
    // The step's rewards that the merged records added are shown, whatever the server marks.
    if (std::vector<ItemValueStateData> added = RewardHoldings::Added(mapID, rewards, held); !added.empty()) {
        // The list is filled before the chain is started, since the chain takes its first entry
        // from it and ends at once when it is empty. If a chain is already running, the start does
        // nothing and its next close finds the new entries.
        rewards_.Replace(std::move(added));
        rewards_.ShowExtraRewardInfo();
    }
    return true;
}

// Makes no check on the device; the server's answer decides. Unlike SetMainStoryProgress it sends
// no dialogue and does not report to the lobby.
engine::Task<void> DialogueManager_Server::FinishMainStory(int mapID, int progress, bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf(Path("FinishMainStory"), static_cast<int32_t>(mapID),
                                              static_cast<int32_t>(progress)));
    engine::Task<wire::ResponseResult> sent =
        Send(std::move(token), [mapID, progress](Client& c, const std::string& user, const std::string& id,
                                                 const std::string& request) {
            return c.FinishMainStory(user, id, mapID, progress, request);
        });
    const wire::ResponseResult reply = co_await std::move(sent);
    if (!reply.IsSuccess) {
        LogFailure("FinishMainStory", reply);
        co_return;
    }
    if (!MergeStoryGrant(reply, mapID, progress))
        engine::Log::Error("DialogueManager_Server.FinishMainStory: the reply could not be merged");
}

// The dialogue ID is part of the request key, so the same step sent with another dialogue has
// another key. The grant itself depends only on island and step.
engine::Task<void> DialogueManager_Server::SetMainStoryProgress(int mapID, int progress,
                                                                std::string dialogueID, bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf(Path("SetMainStoryProgress"), static_cast<int32_t>(mapID),
                                              static_cast<int32_t>(progress), dialogueID));
    engine::Task<wire::ResponseResult> sent = Send(
        std::move(token), [mapID, progress, dialogueID](Client& c, const std::string& user,
                                                        const std::string& id, const std::string& request) {
            return c.SetMainStoryProgress(user, id, mapID, progress, dialogueID, request);
        });
    const wire::ResponseResult reply = co_await std::move(sent);
    if (!reply.IsSuccess) {
        LogFailure("SetMainStoryProgress", reply);
        co_return;
    }
    if (!MergeStoryGrant(reply, mapID, progress)) {
        engine::Log::Error("DialogueManager_Server.SetMainStoryProgress: the reply could not be merged");
        co_return;
    }
    UiServices::LobbyServices()->ReportProgress_StoryClear();
}

// Merges the reply of a random drama or a special event and publishes the island's experience
// change. A null missionID means the option belongs to no mission, and the mission record is then
// not looked for. A false return comes before anything is published, so listeners do not hear of a
// merge that failed.
bool DialogueManager_Server::MergeOption(const wire::ResponseResult& reply, int mapID, int CharID,
                                         const std::string* missionID) {
    const MapValueStateData& before = getter_->GetMapValueStateData(mapID);
    MapAddExpResult result;
    result.MapID = mapID;
    // Level and experience are copied out now because before refers to the save's record: after
    // the merge it could already show the new values, and old and new would be equal.
    result.OldLevel = before.Level;
    result.OldExp = before.Exp;
    if (!ApiSaveTranformer::Transform_PlayerInfo(reply.ResultData,
                                                 SaveDataSystem::Instance().Get_PlayerInfoDataShared()))
        return false;
    if (missionID != nullptr && !ApiSaveTranformer::Transform_Mission(reply.ResultData, mapID, *missionID))
        return false;
    // A reply without the character is accepted, but one that holds the character must merge.
    if (HoldsCharacter(reply, CharID) && !ApiSaveTranformer::Transform_Character(reply.ResultData, CharID))
        return false;
    if (!ServerOperation::MergeItems(reply, mapID) ||
        !ApiSaveTranformer::Transform_Map(reply.ResultData, mapID) || !MergeMissions(reply))
        return false;
    // The island is looked up again after the merge, so the new figures do not depend on the
    // earlier reference still being valid.
    const MapValueStateData& after = getter_->GetMapValueStateData(mapID);
    result.NewExp = after.Exp;
    result.NewLevel = after.Level;
    // The result is stored before the two events fire, so a listener that reads it finds this
    // change. Both events fire even when level and experience stayed the same.
    MapManager::AddMapAddExpResult(result);
    MapManager::OnMapLevelChange().Invoke(after.Level);
    MapManager::OnMapExpChange().Invoke(after.Exp);
    return true;
}

// Sends the chosen option and, once the reply has merged, takes the drama off the island. A failed
// merge leaves the drama in place.
engine::Task<ServerAPIResult> DialogueManager_Server::FinishRandomDrama(int mapID, int CharID,
                                                                        std::string optionEventID,
                                                                        int chooseIndex, bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf(Path("FinishRandomDrama"), static_cast<int32_t>(mapID),
                                              static_cast<int32_t>(CharID), optionEventID,
                                              static_cast<int32_t>(chooseIndex)));
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.FinishRandomDrama(user, id, mapID, CharID, optionEventID, chooseIndex, request);
        },
        [this, mapID, CharID, optionEventID](const wire::ResponseResult& reply) {
            if (!MergeOption(reply, mapID, CharID, nullptr))
                return false;
            getter_->RemoveDramaRandomValueStateData(mapID, optionEventID);
            return true;
        });
    co_return co_await std::move(run);
}

// Works like FinishRandomDrama, but finds the mission through the character's work and merges that
// mission's record too. The drama list is not touched.
engine::Task<ServerAPIResult> DialogueManager_Server::FinishSPEvent(int mapID, int CharID,
                                                                    std::string optionEventID,
                                                                    int chooseIndex, bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf(Path("FinishSPEvent"), static_cast<int32_t>(mapID),
                                              static_cast<int32_t>(CharID), optionEventID,
                                              static_cast<int32_t>(chooseIndex)));
    const WorkValueStateData* work = getter_->FindWork(CharID);
    const MissionValueStateData* mission =
        work != nullptr ? getter_->FindMission(mapID, work->MissionID) : nullptr;
    // Without a work, a mission or special-event data there is nothing to decide: the call
    // succeeds and no request is sent. StoryRules::CheckSPEvent answers the same way when it finds
    // no such mission.
    if (mission == nullptr || !mission->SPEventData)
        co_return ServerAPIResult::Success();
    // The ID is copied because work points into the save, which can change while the request is
    // awaited. The merge step keeps its own copy and passes that copy's address to MergeOption.
    const std::string missionID = work->MissionID;
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.FinishSPEvent(user, id, mapID, CharID, optionEventID, chooseIndex, request);
        },
        [this, mapID, CharID, missionID](const wire::ResponseResult& reply) {
            return MergeOption(reply, mapID, CharID, &missionID);
        });
    co_return co_await std::move(run);
}
