/*
 * Keeps the assignment popup's service in one file-local slot: Set moves the shared pointer in and
 * Get hands it to the offering screens.
 */
#include <utility>

#include "core/services/ServiceSlot.h"
#include "widgets/screen/services/IAssignCharacterScreens.h"

namespace {

ServiceSlot<IAssignCharacterScreens> screensSlot("AssignCharacterScreens.Get");

}  // namespace

std::shared_ptr<IAssignCharacterScreens> AssignCharacterScreens::Get() {
    return screensSlot.Get();
}

void AssignCharacterScreens::Set(std::shared_ptr<IAssignCharacterScreens> service) {
    screensSlot.Fill(std::move(service));
}
