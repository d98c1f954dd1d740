/*
 * Keeps the two developer test services in file-wide slots, which the static accessors read and
 * fill. Setters move the given pointer into the slot.
 */
#include "tools/dev/debugtool/DeveloperToolServices.h"

#include <utility>

#include "core/services/ServiceSlot.h"

namespace {

ServiceSlot<IDeveloperIslandTests> islandSlot("DeveloperToolServices.IslandTests");
ServiceSlot<IDeveloperStoryTests> storySlot("DeveloperToolServices.StoryTests");

}  // namespace

std::shared_ptr<IDeveloperIslandTests> DeveloperToolServices::IslandTests() {
    return islandSlot.Get();
}
void DeveloperToolServices::SetIslandTests(std::shared_ptr<IDeveloperIslandTests> tests) {
    islandSlot.Fill(std::move(tests));
}
std::shared_ptr<IDeveloperStoryTests> DeveloperToolServices::StoryTests() {
    return storySlot.Get();
}
void DeveloperToolServices::SetStoryTests(std::shared_ptr<IDeveloperStoryTests> tests) {
    storySlot.Fill(std::move(tests));
}
void DeveloperToolServices::EmptySlots() {
    // Both slot names above begin with this string, so keep the names and this argument in step.
    ServiceSlotBase::EmptyRegistry("DeveloperToolServices");
}
