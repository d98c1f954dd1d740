/*
 * Forwards the result screen's work calls to CharacterWorkManager. Methods without a character
 * parameter pass -1 as the id, while ProgressPush and DoWorkResult hand on the one they are given.
 * Callbacks are moved along, not kept.
 */
#include "player/work/CharacterResultWorkRules.h"

#include <utility>

#include "player/work/CharacterWorkManager.h"

int CharacterResultWorkRules::MissionMode() {
    return CharacterWorkManager::Get_MissionMode(-1);
}

int CharacterResultWorkRules::GetWorkPush() {
    return CharacterWorkManager::GetWorkPush(-1);
}

// The task completes only when the manager's push has completed, and yields that push's int.
engine::Task<int> CharacterResultWorkRules::WorkPush(PushBack pushBack) {
    co_return co_await CharacterWorkManager::WorkPush(-1, std::move(pushBack));
}

void CharacterResultWorkRules::ProgressPush(int charId, bool isClear, PushBack pushBack) {
    CharacterWorkManager::ProgressPush(charId, isClear, std::move(pushBack));
}

engine::Task<void> CharacterResultWorkRules::DoSPChallengeResult(bool isClear, PushBack pushBack) {
    co_await CharacterWorkManager::DoSPChallengeResult(isClear, std::move(pushBack));
}

bool CharacterResultWorkRules::IsWorkFinish() {
    return CharacterWorkManager::IsCharacterWorkFinish(-1);
}

void CharacterResultWorkRules::DoWorkResult(PushBack pushBack, bool isEndClear, int charId) {
    CharacterWorkManager::DoWorkResult(std::move(pushBack), isEndClear, charId);
}
