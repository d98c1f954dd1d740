/*
 * Keeps two program-wide slots, one for the account page's services and one for the avatar picker,
 * behind static accessors.
 */
#include "account/page/AccountPageServices.h"

#include <utility>

#include "core/services/ServiceSlot.h"

namespace {

ServiceSlot<IAccountPageServices> currentSlot("AccountPageServices.Current");
FunctionSlot<engine::Task<int>(int)> pickerSlot("AccountPageServices.PlayerHeadPicker");

}  // namespace

// The reference does not keep the services alive; a caller that must outlast a later Set uses
// Held.
IAccountPageServices& AccountPageServices::Current() {
    return *currentSlot.Get();
}

std::shared_ptr<IAccountPageServices> AccountPageServices::Held() {
    return currentSlot.Get();
}

void AccountPageServices::Set(std::shared_ptr<IAccountPageServices> services) {
    currentSlot.Fill(std::move(services));
}

AccountPageServices::PlayerHeadPicker AccountPageServices::Picker() {
    return pickerSlot.Get();
}

void AccountPageServices::SetPlayerHeadPicker(PlayerHeadPicker picker) {
    pickerSlot.Fill(std::move(picker));
}
