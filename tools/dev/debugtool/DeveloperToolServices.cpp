#include "tools/dev/debugtool/DeveloperToolServices.h"

#include <utility>

#include "core/services/ServiceSlots.h"

namespace {

// Until island/base/ exists: nothing to refresh.
class PendingIslandTests final : public IDeveloperIslandTests {
public:
    bool Available() const override { return false; }
    engine::Task<ServerAPIResult> DailyRefresh() override { co_return ServerAPIResult::Fail(0, "island base rules not built"); }
    engine::Task<ServerAPIResult> PointRefresh() override { co_return ServerAPIResult::Fail(0, "island base rules not built"); }
};

// Until story/ exists: no dialogue to play.
class PendingStoryTests final : public IDeveloperStoryTests {
public:
    bool Available() const override { return false; }
    engine::Task<void> ShowTest(std::string /*dialogueId*/) override { co_return; }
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
    return SlotOrDefault<PendingIslandTests>(Registry().island);
}
void DeveloperToolServices::SetIslandTests(std::shared_ptr<IDeveloperIslandTests> tests) {
    Registry().island = std::move(tests);
}
std::shared_ptr<IDeveloperStoryTests> DeveloperToolServices::StoryTests() {
    return SlotOrDefault<PendingStoryTests>(Registry().story);
}
void DeveloperToolServices::SetStoryTests(std::shared_ptr<IDeveloperStoryTests> tests) {
    Registry().story = std::move(tests);
}
void DeveloperToolServices::ResetToDefaults() {
    Registry() = Slots{};
}
