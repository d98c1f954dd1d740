#pragma once

// Values handed from one scene to the next.
class SceneChangeData {
public:
    // The character whose work challenge is being played; the last one chosen is kept in the
    // preference "LastCharID" and comes back at start-up.
    static inline int CharID = 0;
    // The island camera's orthographic size when the island was left (0 until set).
    static inline float CameraLastSize = 0.0f;

    static void Reset() {
        CharID = 0;
        CameraLastSize = 0.0f;
    }
};
