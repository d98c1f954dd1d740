#pragma once

#include <functional>
#include <memory>

#include "core/gameapi/IDialogueManager.h"
#include "data/profile/services/IDialoguePopup.h"
#include "data/profile/services/IMessageManager.h"
#include "data/profile/services/INetworkReachability.h"
#include "data/profile/services/ISongUnlocks.h"
#include "data/profile/services/ITutorialPopup.h"

// Where the device-local profile finds what later subsystems provide. Each slot holds a local
// default until its owner registers: the dialogue manager sets the progress in the local save,
// the popups log and close at once, the song catalogue does nothing and the network is reachable.
// Null puts the default back; so does an engine reset.
class ProfileServices {
public:
    static IDialogueManager& DialogueManager();
    static void SetDialogueManager(std::shared_ptr<IDialogueManager> service);

    static IDialoguePopup& DialoguePopup();
    static void SetDialoguePopup(std::shared_ptr<IDialoguePopup> service);

    static IMessageManager& MessageManager();
    static void SetMessageManager(std::shared_ptr<IMessageManager> service);

    static ITutorialPopup& TutorialPopup();
    static void SetTutorialPopup(std::shared_ptr<ITutorialPopup> service);

    static ISongUnlocks& SongUnlocks();
    static void SetSongUnlocks(std::shared_ptr<ISongUnlocks> service);

    static INetworkReachability& Network();
    static void SetNetwork(std::shared_ptr<INetworkReachability> service);

    // The notice sound of the main-progress steps (by default the sound effect `Notice`).
    static void PlayNoticeSound();
    static void SetNoticeSound(std::function<void()> play);

    static void ResetToDefaults();
};
