/*
 * Passes the song result's work calls on to CharacterWorkManager with one fixed character id in
 * place of whichever character is current. MissionMode stores that id and so has to run first;
 * before it, the calls fall back to the current character or to the id they were given.
 */
#include "screens/character/PlayedWorkRules.h"

#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "player/work/CharacterWorkManager.h"

int PlayedWorkRules::Played() const {
    return pinned_ >= 0 ? pinned_ : CharacterWorkManager::CharacterID();
}

void PlayedWorkRules::MakeWorking() const {
    // The special-point call takes no id, so the manager's current character is switched first:
    // with 3 pinned and 5 current, 3 becomes current, and that outlasts the call.
    if (pinned_ >= 0 && CharacterWorkManager::CharacterID() != pinned_) {
        engine::Log::Message("The play's character " + std::to_string(pinned_) + " works again");
        CharacterWorkManager::SetCharacterID(pinned_);
    }
}

int PlayedWorkRules::MissionMode() {
    // Each hand-over pins anew, replacing the id of the play before.
    pinned_ = CharacterWorkManager::CharacterID();
    return CharacterWorkManager::Get_MissionMode(pinned_);
}

int PlayedWorkRules::GetWorkPush() {
    return CharacterWorkManager::GetWorkPush(Played());
}

engine::Task<int> PlayedWorkRules::WorkPush(PushBack pushBack) {
    co_return co_await CharacterWorkManager::WorkPush(Played(), std::move(pushBack));
}

void PlayedWorkRules::ProgressPush(int charId, bool isClear, PushBack pushBack) {
    CharacterWorkManager::ProgressPush(pinned_ >= 0 ? pinned_ : charId, isClear, std::move(pushBack));
}

engine::Task<void> PlayedWorkRules::DoSPChallengeResult(bool isClear, PushBack pushBack) {
    MakeWorking();
    co_await CharacterWorkManager::DoSPChallengeResult(isClear, std::move(pushBack));
}

bool PlayedWorkRules::IsWorkFinish() {
    return CharacterWorkManager::IsCharacterWorkFinish(Played());
}

void PlayedWorkRules::DoWorkResult(PushBack pushBack, bool isEndClear, int charId) {
    CharacterWorkManager::DoWorkResult(std::move(pushBack), isEndClear, pinned_ >= 0 ? pinned_ : charId);
}
