#pragma once

class GameInit;
class GameTitle;

// The contents of the first, title, lobby and song scenes.
class FlowScenes {
public:
    // Adds the scene builders (GameScenes) of the flow.
    static void Register();

    // The first scene: the UI root and the loading screen with its GameInit.
    static GameInit& BuildGameInitScene();
    // The title screen with its GameTitle.
    static GameTitle& BuildTitleScene();
    static void BuildMainLobbyScene();
    static void BuildSongScene();

    // The loading screen and its component (without the UI root).
    static GameInit& BuildLoadingScreen();
};
