#pragma once

#include <string_view>

class BRIMMainGame;
class MainUI_BrimGame;
class PlaySessionHolder;

// The game scene: the stage with its play field and camera rig, its UI layers, panels and banners,
// and the play screen that drives it, laid out for the 1920 x 1080 canvas.
//
// Layering: the scene background (SceneBgObj) and a dimming layer are canvases of the UI camera;
// the play camera draws after the UI camera, so the play field shows over them; the stage's texts,
// panels and banners are overlay canvases over the field.
class GameScene {
public:
    // The engine scene that serves the logical scene Game.
    static constexpr std::string_view SceneName = "MGGame";
    static constexpr int PlayCameraDepth = 110;
    static constexpr float PlayCameraFieldOfView = 60.0f;
    // Canvas sort orders: the dimming layer on the UI camera; the overlays.
    static constexpr int GameBgSortOrder = -90;
    static constexpr int UIBgSortOrder = -20;
    static constexpr int UITopSortOrder = -15;
    static constexpr int PanelSortOrder = -5;

    struct Built {
        // The scene's play session: opened with the scene's objects, closed when they go.
        PlaySessionHolder* session = nullptr;
        BRIMMainGame* stage = nullptr;
        MainUI_BrimGame* screen = nullptr;
    };

    // Adds the scene's builder (once per run; engine resets forget it).
    static void Register();
    // Builds the scene's objects in the active scene. Without `withScreen` only the stage (tests and
    // the chart test tool drive it themselves).
    static Built Build(bool withScreen = true);
};
