/*
 * Adapts the static functions of CharacterWorkManager to the IResultWorkRules interface, so result
 * code can work against the interface alone. The adapter holds no state.
 */
#include <memory>
#include <utility>

#include "player/work/CharacterWorkManager.h"
#include "songs/IResultWorkRules.h"

namespace {

class CharacterResultWorkRules final : public IResultWorkRules {
public:
    // This call, GetWorkPush, WorkPush and IsWorkFinish pass a fixed -1, while ProgressPush and
    // DoWorkResult pass on the caller's charId.
    int MissionMode() override { return CharacterWorkManager::Get_MissionMode(-1); }
    int GetWorkPush() override { return CharacterWorkManager::GetWorkPush(-1); }
    engine::Task<int> WorkPush(PushBack pushBack) override {
        co_return co_await CharacterWorkManager::WorkPush(-1, std::move(pushBack));
    }
    void ProgressPush(int charId, bool isClear, PushBack pushBack) override {
        CharacterWorkManager::ProgressPush(charId, isClear, std::move(pushBack));
    }
    engine::Task<void> DoSPChallengeResult(bool isClear, PushBack pushBack) override {
        co_await CharacterWorkManager::DoSPChallengeResult(isClear, std::move(pushBack));
    }
    bool IsWorkFinish() override { return CharacterWorkManager::IsCharacterWorkFinish(-1); }
    void DoWorkResult(PushBack pushBack, bool isEndClear, int charId) override {
        CharacterWorkManager::DoWorkResult(std::move(pushBack), isEndClear, charId);
    }
};

}  // namespace

// Makes a new adapter on each call; with no fields, separate instances behave alike.
std::shared_ptr<IResultWorkRules> IResultWorkRules::OfCurrentCharacter() {
    return std::make_shared<CharacterResultWorkRules>();
}
