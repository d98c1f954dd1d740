/*
 * Leaves for the song scene only when the song-select screen can be had and the screens are still
 * in the expected state.
 */
#include "screens/hud/HudSongSwitch.h"

#include "core/scenes/BRIMSceneManager.h"
#include "core/sound/SoundManager.h"
#include "screens/hud/services/HudServices.h"
#include "ui/screens/MainUIBase.h"
#include "ui/station/UIStation.h"

engine::Task<void> HudSongSwitch::Run(const MainUIBase& from) {
    if (!UIStation::HasMainUITemplate(SongSelectScreen))
        co_return;
    MainUIBase* songs = co_await UIStation::Instance().CallMainUI(SongSelectScreen);
    // Checked after the wait, because either screen may have been shown or hidden while the call
    // was pending.
    if (songs == nullptr || !songs->IsHide() || !from.IsShow())
        co_return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    HudServices::Island()->HideUI();
    BRIMSceneManager::ToScene(BRIMSceneManager::Scene::Song);
}
