#pragma once

#include <functional>
#include <memory>

#include "core/gameapi/IDialogueManager.h"
#include "data/profile/services/IDialoguePopup.h"
#include "data/profile/services/INetworkReachability.h"
#include "data/profile/services/ISongUnlocks.h"
#include "data/profile/services/ITutorialPopup.h"

// Where the device-local profile finds what other subsystems provide: the story's dialogue manager and
// popup, the UI's tutorials, the song catalogue's unlocks, and the network's reachability
// (DesktopNetworkReachability, filled by the data set-up). The executable's composition fills every
// slot; reading one nobody filled stops the program with its name. Null empties a slot; so does an
// engine reset.
class ProfileServices {
public:
    static IDialogueManager& DialogueManager();
    static void SetDialogueManager(std::shared_ptr<IDialogueManager> service);

    static IDialoguePopup& DialoguePopup();
    static void SetDialoguePopup(std::shared_ptr<IDialoguePopup> service);

    static ITutorialPopup& TutorialPopup();
    static void SetTutorialPopup(std::shared_ptr<ITutorialPopup> service);

    static ISongUnlocks& SongUnlocks();
    static void SetSongUnlocks(std::shared_ptr<ISongUnlocks> service);

    static INetworkReachability& Network();
    static void SetNetwork(std::shared_ptr<INetworkReachability> service);

    // The notice sound of the main-progress steps (by default the sound effect `Notice`).
    static void PlayNoticeSound();
    static void SetNoticeSound(std::function<void()> play);

    static void EmptySlots();
};
