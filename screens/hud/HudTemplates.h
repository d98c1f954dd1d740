#pragma once

// The templates of the island's heads-up screens and of the player missions, on the 1920 × 1080 canvas.
class HudTemplates {
public:
    // Template positions (canvas coordinates, centre origin, y up) the scripted runs tap.
    struct Spot {
        float x;
        float y;
    };
    static constexpr Spot PlayerHead{-880.0f, 480.0f};
    static constexpr Spot Settings{880.0f, 480.0f};
    static constexpr Spot Lobby{-840.0f, -420.0f};
    static constexpr Spot PlayMusic{180.0f, -420.0f};
    static constexpr Spot Characters{340.0f, -420.0f};
    static constexpr Spot Work{500.0f, -420.0f};
    static constexpr Spot Missions{660.0f, -420.0f};
    static constexpr Spot Treasure{820.0f, -420.0f};
    static constexpr Spot MissionsBack{-840.0f, 460.0f};
    // The first button of the menu's column and of the scene bar.
    static constexpr Spot MenuCharacters{840.0f, 300.0f};
    static constexpr Spot SceneWork{-840.0f, -420.0f};
    // The claim button of the first row of the open list.
    static constexpr Spot FirstClaim{680.0f, 299.0f};

    static void Register();
};
