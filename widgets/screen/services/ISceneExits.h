#pragma once

#include <functional>

// The ways back to the lobby scene from the song scenes and the island after a give-up.
// Implemented over rhythm/ (MGSysteam.SaveDifficulty), songs/ (MainUI_ChooseMusic.HideAction_GridOut)
// and island/map/ (MainGameSystem.ForceBackToLobby); registered in ScreenWidgetServices.
class ISceneExits {
public:
    virtual ~ISceneExits() = default;
    // Stores the selected difficulty.
    virtual void SaveDifficulty() = 0;
    // Closes the song selection (grid cover out over 0.5 s, its closing), then runs the callback.
    virtual void HideAction_GridOut(std::function<void()> closeAfter) = 0;
    // Leaves the island for the lobby, hiding its heads-up screens first.
    virtual void ForceBackToLobby() = 0;
};
