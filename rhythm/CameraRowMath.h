#pragma once

// The numbers of the camera rows: how high the play camera sits in its holder for a tilt, how far
// the holder is shifted sideways for a roll, and the field of view that fits a screen shape.
class CameraRowMath {
public:
    static constexpr float RestHeight = 130.0f;
    static constexpr float WideRatio = 1.7777778f;

    // 130 + half the tilt's distance from level (a tilt of 90 degrees raises the camera by 45).
    static float Height(int angle);
    // -1.5 times the roll's share within its half turn, the sign flipped past half a turn.
    static float Shift(int angle);
    // The vertical field of view for a screen of width / height `ratio`: 60 at 16:9 growing to 75 at
    // 4:3; at 16:9 and wider the scene's own value.
    static float FieldOfView(float ratio, float sceneFieldOfView);
};
