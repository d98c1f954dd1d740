#include "songs/screens/ResultServices.h"

#include <utility>

#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "player/work/CharacterWorkManager.h"

namespace {

class CharacterWorkRules : public IResultWorkRules {
public:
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

struct Slots {
    std::shared_ptr<IResultWorkRules> rules;
    std::function<bool()> verdict;
};

Slots& TheSlots() {
    static Slots slots;
    static const bool hooked = [] {
        engine::FrameHooks::AddResetHook([] { TheSlots() = Slots{}; });
        return true;
    }();
    (void)hooked;
    return slots;
}

}  // namespace

std::shared_ptr<IResultWorkRules> ResultServices::WorkRules() {
    Slots& slots = TheSlots();
    if (!slots.rules)
        slots.rules = std::make_shared<CharacterWorkRules>();
    return slots.rules;
}

void ResultServices::SetWorkRules(std::shared_ptr<IResultWorkRules> rules) {
    TheSlots().rules = std::move(rules);
}

std::function<bool()> ResultServices::ChallengeVerdict() {
    Slots& slots = TheSlots();
    if (!slots.verdict)
        return [] {
            engine::Log::Message("[default] CheckChallengeClear");
            return false;
        };
    return slots.verdict;
}

void ResultServices::SetChallengeVerdict(std::function<bool()> verdict) {
    TheSlots().verdict = std::move(verdict);
}
