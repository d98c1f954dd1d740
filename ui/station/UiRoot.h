#pragma once

class UIStation;

// Builds the persistent UI root in the current scene: the screens canvas, the popups canvas above it
// and a top layer above both (each scaled from DpiSystem's reference resolution with match 0.5, so a
// 16:9 screen is 1920x1080 canvas units), their shown and hidden roots (hidden ones inactive), the UI
// camera, a camera that clears the screen below all others and the UIStation component with its
// references. The station makes the root persistent when it starts. A second call returns the
// existing station.
class UiRoot {
public:
    static UIStation& Build();

    // Sort orders of the three canvases.
    static constexpr int MainUISortOrder = 0;
    static constexpr int PopupSortOrder = 10;
    static constexpr int TopSortOrder = 20;
    // The layer of the UI objects, the one the UI camera sees.
    static constexpr int UILayer = 5;
    // The UI camera draws last; a camera that only clears draws first.
    static constexpr float UICameraDepth = 100.0f;
    static constexpr float ClearCameraDepth = -100.0f;
};
