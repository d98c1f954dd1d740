#pragma once

// The island scene "MainGame": the map object templates, the island camera with its rig, the background
// and the scene controller, built whenever the lobby switches to the island.
class MainGameScene {
public:
    static constexpr const char* SceneName = "MainGame";
    static constexpr float BackgroundScale = 1.6f;

    // Registers the templates, the scene's builder and the island's forced way back to the lobby.
    static void Register();
    static void Build();
};
