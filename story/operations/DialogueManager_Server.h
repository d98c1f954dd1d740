#pragma once

#include <memory>
#include <string>

#include "core/gameapi/IDialogueManager.h"
#include "net/services/DialogueServiceClient.h"
#include "net/wire/EnvelopeRecords.h"
#include "story/operations/DialogueManager_Getter_Server.h"
#include "story/operations/ExtraRewardInfo.h"

// The story family in server mode: the server applies the rule, the records of its reply are merged.
// Every call runs under the call wrapper's time-out, the fire-and-forget ones too (they only log a
// failure); a repeat sends the request token of its first attempt. A story grant applies only the
// merged records (nothing is added on the device besides them), never lowers the island's step and
// shows those of the step's rewards that the merged records added.
class DialogueManager_Server : public IDialogueManager {
public:
    static constexpr const char* Service = "IDialogueServiceApi/";

    DialogueManager_Server(std::shared_ptr<::DialogueManager_Getter_Server> getter,
                           const std::string& serverUrl, int port);
    DialogueManager_Server(std::shared_ptr<::DialogueManager_Getter_Server> getter,
                           std::unique_ptr<Service::DialogueServiceClient> client);

    IDialogueManager_Getter& DialogueManager_Getter() override { return *getter_; }
    ::DialogueManager_Getter_Server& DialogueManager_Getter_Server() { return *getter_; }

    engine::Task<void> AddDialogueUnlock(std::string dialogueID, bool isRepeatApi) override;
    engine::Task<void> SetMainProgress(int ToProgress, bool isRepeatApi) override;
    engine::Task<void> FinishMainStory(int mapID, int progress, bool isRepeatApi) override;
    engine::Task<void> SetMainStoryProgress(int mapID, int progress, std::string dialogueID,
                                            bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishRandomDrama(int mapID, int CharID, std::string optionEventID,
                                                    int chooseIndex, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishSPEvent(int mapID, int CharID, std::string optionEventID,
                                                int chooseIndex, bool isRepeatApi) override;

    ExtraRewardInfo& Rewards() { return rewards_; }

    std::unique_ptr<Service::DialogueServiceClient> mServiceClient;

private:
    using Client = Service::DialogueServiceClient;
    template <class Call>
    engine::Task<wire::ResponseResult> Send(std::string requestToken, Call call);
    // The merge of a story grant's reply: the island's step kept from going down, the step's rewards
    // the merge added shown.
    bool MergeStoryGrant(const wire::ResponseResult& reply, int mapID, int progress);
    // The merge of an option's reply and the island's experience change it recorded.
    bool MergeOption(const wire::ResponseResult& reply, int mapID, int CharID, const std::string* missionID);
    static void LogFailure(const char* operation, const wire::ResponseResult& reply);

    std::shared_ptr<::DialogueManager_Getter_Server> getter_;
    ExtraRewardInfo rewards_;
};
