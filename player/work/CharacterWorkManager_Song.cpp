// The entry points from the song just played into the current character's work.
#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "player/work/CharacterWorkManager.h"
#include "player/work/WorkManager.h"
#include "rhythm/MGSysteam.h"

namespace {

// Turns the song's total score into the rate used for the push, so 750000 gives 0.75. The float
// divisor keeps the fraction, and no limit is applied here.
float ScoreRate() {
    return MGSysteam::musicScore->TotolScore() / 1000000.0f;
}

}  // namespace

int CharacterWorkManager::GetWorkPush(int /*charID*/) {
    return WorkManager::PushSeconds(MGSysteam::Difficulty, ScoreRate());
}

// A negative charID is resolved first, since WorkManager looks the work up by the real id. The
// seconds returned come from the same PushSeconds and limited rate that WorkManager uses: 750000
// points at difficulty 2 give 0.75 x 720 = 540.
engine::Task<int> CharacterWorkManager::WorkPush(int charID, PushBack pushBack) {
    const int character = Resolve(charID);
    const float rate = std::clamp(ScoreRate(), 0.0f, 1.0f);
    const int seconds = WorkManager::PushSeconds(MGSysteam::Difficulty, rate);
    engine::Task<void> push =
        WorkManager::WorkPush(character, MGSysteam::Difficulty, rate, std::move(pushBack));
    // Waits for the skip to be started, not for its answer; success or failure arrives through
    // pushBack.
    co_await std::move(push);
    co_return seconds;
}

void CharacterWorkManager::ProgressPush(int charID, bool isClear, PushBack pushBack) {
    const int character = Resolve(charID);
    engine::Log::Message("CharID" + std::to_string(character));
    // Detached, so the caller goes on without the outcome. The false marks a first send, not a
    // repeat.
    WorkManager::WorkProgressPush(character, isClear, false, std::move(pushBack)).Forget();
}

engine::Task<void> CharacterWorkManager::DoSPChallengeResult(bool isClear, PushBack pushBack) {
    engine::Task<void> result =
        WorkManager::DoSPChallengeResult(CharacterID(), isClear, false, std::move(pushBack));
    co_await std::move(result);
}

engine::Task<void> CharacterWorkManager::DoSPEventResult(int isResult) {
    engine::Task<void> result = WorkManager::DoSPEventResult(CharacterID(), isResult, false);
    co_await std::move(result);
}

void CharacterWorkManager::DoWorkResult(PushBack pushBack, bool isEndClear, int charID) {
    WorkManager::DoWorkResult(std::move(pushBack), isEndClear, Resolve(charID), false);
}
