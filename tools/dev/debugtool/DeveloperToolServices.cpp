#include "tools/dev/debugtool/DeveloperToolServices.h"

#include <utility>

#include "core/services/ServiceSlots.h"
#include "island/base/api/IslandGameAPI.h"
#include "story/scheduler/DialogueManagerBase.h"

namespace {

// The island base's own refreshes, forced (the test flag) and each sent as a new request.
class IslandBaseTests final : public IDeveloperIslandTests {
public:
    bool Available() const override { return true; }
    engine::Task<ServerAPIResult> DailyRefresh() override {
        return IslandGameAPI::BaseManager()->DailyRefresh(true, false);
    }
    engine::Task<ServerAPIResult> PointRefresh() override {
        return IslandGameAPI::BaseManager()->PointRefresh(true, false);
    }
};

// The story's own developer preview of a dialogue or an option event.
class StoryDialogueTests final : public IDeveloperStoryTests {
public:
    bool Available() const override { return true; }
    engine::Task<void> ShowTest(std::string dialogueId) override {
        DialogueManagerBase::ShowTest(dialogueId);
        co_return;
    }
};

struct Slots {
    std::shared_ptr<IDeveloperIslandTests> island;
    std::shared_ptr<IDeveloperStoryTests> story;
};

Slots& Registry() {
    return ResettableSlots<Slots>();
}

}  // namespace

std::shared_ptr<IDeveloperIslandTests> DeveloperToolServices::IslandTests() {
    return SlotOrDefault<IslandBaseTests>(Registry().island);
}
void DeveloperToolServices::SetIslandTests(std::shared_ptr<IDeveloperIslandTests> tests) {
    Registry().island = std::move(tests);
}
std::shared_ptr<IDeveloperStoryTests> DeveloperToolServices::StoryTests() {
    return SlotOrDefault<StoryDialogueTests>(Registry().story);
}
void DeveloperToolServices::SetStoryTests(std::shared_ptr<IDeveloperStoryTests> tests) {
    Registry().story = std::move(tests);
}
void DeveloperToolServices::ResetToDefaults() {
    Registry() = Slots{};
}
