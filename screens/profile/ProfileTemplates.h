#pragma once

// The templates of the profile screen, its pages' cells and the avatar picker, on the 1920 × 1080
// canvas.
class ProfileTemplates {
public:
    // Template positions (canvas coordinates, centre origin, y up) the scripted runs tap.
    struct Spot {
        float x;
        float y;
    };
    static constexpr Spot TabAccount{-820.0f, 280.0f};
    static constexpr Spot TabData{-820.0f, 130.0f};
    static constexpr Spot TabStory{-820.0f, -20.0f};
    static constexpr Spot TabGallery{-820.0f, -170.0f};
    static constexpr Spot Back{-840.0f, 460.0f};
    static constexpr Spot AccountHead{-400.0f, 210.0f};
    // The middle cell of a picker of three avatars and its confirm button.
    static constexpr Spot PickerMiddleCell{0.0f, 159.0f};
    static constexpr Spot PickerOK{0.0f, -310.0f};

    static void Register();
};
