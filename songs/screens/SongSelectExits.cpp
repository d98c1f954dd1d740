/*
 * Passes each way out on to its owner: the shared play state, the song selection screen or the
 * island exit.
 */
#include "songs/screens/SongSelectExits.h"

#include <utility>

#include "rhythm/MGSysteam.h"
#include "songs/screens/MainUI_ChooseMusic.h"
#include "ui/services/UiServices.h"

void SongSelectExits::SaveDifficulty() {
    MGSysteam::SaveDifficulty();
}

void SongSelectExits::HideAction_GridOut(std::function<void()> closeAfter) {
    MainUI_ChooseMusic* screen = MainUI_ChooseMusic::Instance();
    if (screen == nullptr || screen->IsHide()) {
        // With no open screen to run closeAfter later, it is called here, or the caller's next
        // step would never come.
        if (closeAfter)
            closeAfter();
        return;
    }
    screen->HideAction_GridOut(std::move(closeAfter));
}

void SongSelectExits::ForceBackToLobby() {
    UiServices::IslandExit()->ForceBackToLobby();
}
