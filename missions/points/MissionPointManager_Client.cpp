/*
 * Runs mission-point operations directly against the local save, without a request to a service.
 * The start, push and collect methods ask MissionPointRules for a check first, hand its refusal
 * back, and apply the matching rule once it passes, because the apply methods dereference records
 * without testing them. Pushes that need a song play take a ticket between the check and the
 * apply. Collects change the save first and then wait for the reward popup.
 */
#include "missions/points/MissionPointManager_Client.h"

#include "core/services/RewardRefusal.h"
#include "island/base/work/SongPushTicket.h"
#include "missions/challenges/ChallengeOdds.h"
#include "missions/points/MissionPointRules.h"
#include "missions/services/MissionRewardPopup.h"

// The getter must not be null, since the accessor returns a reference made by dereferencing it.
MissionPointManager_Client::MissionPointManager_Client(
    std::shared_ptr<MissionPointManager_Getter_Client> getter)
    : getter_(std::move(getter)) {}

engine::Task<ServerAPIResult> MissionPointManager_Client::DoMissionPoint(int mapID,
                                                                         std::string missionPointID,
                                                                         int CharID, int selectPropsID,
                                                                         int songID, bool /*isRepeatApi*/) {
    // The song ID is not part of the check; it is handed to the apply step as it came.
    const ServerAPIResult check =
        MissionPointRules::CheckDoMissionPoint(mapID, missionPointID, CharID, selectPropsID);
    if (!check.IsSuccess)
        co_return check;
    MissionPointRules::DoMissionPoint(mapID, missionPointID, CharID, selectPropsID, songID);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> MissionPointManager_Client::CheckMissionPointFInish(int mapID,
                                                                                  std::string missionPointID,
                                                                                  bool /*isRepeatApi*/) {
    // The rule's answer, whether the state changed, is dropped: a missing or still undecided
    // mission also ends in Success.
    MissionPointRules::CheckMissionPointFInish(mapID, missionPointID);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> MissionPointManager_Client::FinishMissionPoint(int mapID,
                                                                             std::string missionPointID,
                                                                             RewardCallBack rewardCallBack,
                                                                             bool /*isRepeatApi*/) {
    const ServerAPIResult check = MissionPointRules::CheckFinishMissionPoint(mapID, missionPointID);
    if (!check.IsSuccess)
        co_return RewardRefusal::Refuse(check, rewardCallBack);
    // The reward is already paid and the work removed before the popup is awaited, so the outcome
    // does not depend on how the popup ends.
    const WorkFinishResult result = MissionPointRules::FinishMissionPoint(mapID, missionPointID);
    engine::Task<void> shown = MissionRewardPopup::ShowFinished(result, rewardCallBack);
    co_await std::move(shown);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> MissionPointManager_Client::SkipMissionPoint(int CharID, int SkipSec,
                                                                           bool /*isRepeatApi*/) {
    const ServerAPIResult check = MissionPointRules::CheckSkipMissionPoint(CharID, SkipSec);
    if (!check.IsSuccess)
        co_return check;
    // The ticket is taken after the check, so a refused push does not use up a play, and before
    // the apply, so a missing play leaves the mission as it was.
    if (const ServerAPIResult played = SongPushTicket::TakeForPush(); !played.IsSuccess)
        co_return played;
    MissionPointRules::SkipMissionPoint(CharID, SkipSec);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> MissionPointManager_Client::FinishMissionPoint_Song(
    int CharID, bool isEndClear, RewardCallBack rewardCallBack, bool /*isRepeatApi*/) {
    const ServerAPIResult check = MissionPointRules::CheckFinishMissionPoint_Song(CharID);
    if (!check.IsSuccess)
        co_return RewardRefusal::Refuse(check, rewardCallBack);
    // isEndClear reaches the rule unchecked; the rule combines it with the mission's own
    // TasksFinish before it picks the rewards.
    const WorkFinishResult result = MissionPointRules::FinishMissionPoint_Song(CharID, isEndClear);
    engine::Task<void> shown = MissionRewardPopup::ShowFinished(result, rewardCallBack);
    co_await std::move(shown);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> MissionPointManager_Client::WorkProgressPush(int CharID, bool isClear,
                                                                           bool /*isRepeatApi*/) {
    // The check must come before the odds and the ticket: a character without a mission is turned
    // away before a play is taken.
    const ServerAPIResult check = MissionPointRules::CheckWorkProgressPush(CharID);
    if (!check.IsSuccess)
        co_return check;
    // A cleared point takes a play, unless the character's success there is certain (the fast pass,
    // no song); a point not cleared pays nothing and needs none.
    if (isClear && !ChallengeOdds::ProgressFastPass(CharID)) {
        if (const ServerAPIResult played = SongPushTicket::TakeForPush(); !played.IsSuccess)
            co_return played;
    }
    // Progress rises here, so the fast pass above was asked while Progress still stood at the
    // point just played.
    MissionPointRules::WorkProgressPush(CharID, isClear);
    co_return ServerAPIResult::Success();
}
