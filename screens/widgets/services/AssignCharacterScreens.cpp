#include <utility>

#include "core/services/ServiceSlots.h"
#include "core/services/defaults/DefaultServiceLog.h"
#include "screens/widgets/services/IAssignCharacterScreens.h"
#include "widgets/MessageManager.h"

namespace {

// Until the character screens register the popup: a notice, then the offer is cancelled.
class NoticeAssignCharacterScreens final : public IAssignCharacterScreens {
public:
    // The offer and the assign action are left unnamed because they are ignored: this version can
    // only end in `cancel`.
    void Show_BuildingUpgrade(WorkOffer, AssignAction, Action cancel) override {
        Notice("PopupUI_AssignCharacter.Show_BuildingUpgrade", std::move(cancel));
    }
    void Show_Festival(WorkOffer, int, AssignAction, Action cancel) override {
        Notice("PopupUI_AssignCharacter.Show_Festival", std::move(cancel));
    }

private:
    // Logs the operation, then hands `cancel` to the notice so that the caller's flow can still
    // finish.
    static void Notice(const char* operation, Action cancel) {
        LogDefaultService(operation);
        MessageManager::NoticeMessage("AssignCharacterNotReady", std::move(cancel));
    }
};

struct Slots {
    std::shared_ptr<IAssignCharacterScreens> screens;
};

Slots& Registry() {
    return ResettableSlots<Slots>();
}

}  // namespace

std::shared_ptr<IAssignCharacterScreens> AssignCharacterScreens::Get() {
    return SlotOrDefault<NoticeAssignCharacterScreens>(Registry().screens);
}

void AssignCharacterScreens::Set(std::shared_ptr<IAssignCharacterScreens> service) {
    Registry().screens = std::move(service);
}

// True while the slot is null, which is also the case after Set(nullptr).
bool AssignCharacterScreens::IsDefault() {
    return Registry().screens == nullptr;
}
