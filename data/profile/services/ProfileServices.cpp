/*
 * Keeps one named slot per outside service and hands the services out by reference, so a setter
 * must have run before its getter. The notice sound is the exception: it is an optional function
 * with a built-in fallback, held in a resettable record beside the slots.
 */
#include "data/profile/services/ProfileServices.h"

#include <utility>

#include "core/services/ServiceSlot.h"
#include "core/services/ServiceSlots.h"
#include "core/sound/SoundManager.h"

namespace {

ServiceSlot<IDialogueManager> dialogueManagerSlot("ProfileServices.DialogueManager");
ServiceSlot<IDialoguePopup> dialoguePopupSlot("ProfileServices.DialoguePopup");
ServiceSlot<ITutorialPopup> tutorialPopupSlot("ProfileServices.TutorialPopup");
ServiceSlot<ISongUnlocks> songUnlocksSlot("ProfileServices.SongUnlocks");
ServiceSlot<INetworkReachability> networkSlot("ProfileServices.Network");

struct Sounds {
    // Empty means the default sound effect plays.
    std::function<void()> notice;
};

Sounds& TheSounds() {
    return ResettableSlots<Sounds>();
}

}  // namespace

// The reference carries no share of ownership, so look the service up again for each use instead
// of keeping it across a refill or reset.
IDialogueManager& ProfileServices::DialogueManager() {
    return *dialogueManagerSlot.Get();
}
void ProfileServices::SetDialogueManager(std::shared_ptr<IDialogueManager> service) {
    dialogueManagerSlot.Fill(std::move(service));
}

IDialoguePopup& ProfileServices::DialoguePopup() {
    return *dialoguePopupSlot.Get();
}
void ProfileServices::SetDialoguePopup(std::shared_ptr<IDialoguePopup> service) {
    dialoguePopupSlot.Fill(std::move(service));
}

ITutorialPopup& ProfileServices::TutorialPopup() {
    return *tutorialPopupSlot.Get();
}
void ProfileServices::SetTutorialPopup(std::shared_ptr<ITutorialPopup> service) {
    tutorialPopupSlot.Fill(std::move(service));
}

ISongUnlocks& ProfileServices::SongUnlocks() {
    return *songUnlocksSlot.Get();
}
void ProfileServices::SetSongUnlocks(std::shared_ptr<ISongUnlocks> service) {
    songUnlocksSlot.Fill(std::move(service));
}

INetworkReachability& ProfileServices::Network() {
    return *networkSlot.Get();
}
void ProfileServices::SetNetwork(std::shared_ptr<INetworkReachability> service) {
    networkSlot.Fill(std::move(service));
}

void ProfileServices::PlayNoticeSound() {
    if (const std::function<void()>& play = TheSounds().notice) {
        play();
        return;
    }
    SoundManager::Instance().PlaySound(eSound::Notice);
}
// Passing an empty function brings the default sound back.
void ProfileServices::SetNoticeSound(std::function<void()> play) {
    TheSounds().notice = std::move(play);
}

// The notice sound is not a ServiceSlot, so emptying the registry leaves it untouched and it needs
// clearing separately.
void ProfileServices::EmptySlots() {
    ServiceSlotBase::EmptyRegistry("ProfileServices");
    TheSounds() = Sounds{};
}
