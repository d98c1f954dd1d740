#pragma once

#include "core/base/SingletonMono.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/ObjRef.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Task.h"

// The world x and y of the screen's top-right corner through the main camera when the scene starts.
struct CameraSize {
    float Width = 0.0f;
    float Height = 0.0f;
};

// The greatest and least world x and y the view may show.
struct BackgroundLimit {
    float Limit_R = 0.0f;
    float Limit_L = 0.0f;
    float Limit_U = 0.0f;
    float Limit_D = 0.0f;
};

// Runs the map editor's scene: opens the map view, the toolbar and the edit panel host (in that order),
// pans the map camera with the arrows and W A S D and zooms it with keypad plus and minus and the
// mouse wheel within the background's limits, shows the background picture the document names, and
// hides and shows the toolbar (Escape) and the edit panel host (F1). Gives the markers the pointer's
// world position and the scale that follows the zoom.
class MapEditorMainSystem : public SingletonMono<MapEditorMainSystem> {
public:
    static constexpr float MinCameraSize = 5.4f;
    static constexpr float MaxCameraSize = 22.0f;
    static constexpr int BackgroundLimitID = 4;
    static constexpr float KeypadZoomStep = 0.025f;
    static constexpr float WheelZoomStep = 0.25f;
    // How far past each edge of the picture the view may go.
    static constexpr float LimitMargin = 5.0f;

    engine::ObjRef<engine::Camera> CameraMain;
    // The UI camera; it keeps the canvas in place (the markers follow the map through WorldToUI).
    engine::ObjRef<engine::Camera> CameraUI;
    engine::ObjRef<engine::SpriteRenderer> SpriteRendererBackground;
    float CameraMoveSpeed = 10.0f;
    float DefaultMoveSpeed = 10.0f;
    ::CameraSize CameraSize;
    ::BackgroundLimit BackgroundLimit;
    bool MapEditUIShow = true;
    bool MapEditSubUIShow = true;

    // The camera's orthographic size / 5.4, and its inverse: the markers' scale.
    float ScaleRatio() const;
    float ScaleRatioReverse() const;
    // The world point under the mouse, and under any screen point.
    engine::Vector3 MousePosToWorldPos() const;
    engine::Vector3 ScreenToWorldPos(engine::Vector2 screen) const;
    bool IsMousePosOutOfScreen() const;
    // The pixel size of the background picture.
    engine::Vector2 BackgroundSize() const;
    // Shows background picture `id` (0 to BackgroundLimitID); another number keeps the picture and logs.
    void SetBackground(int id);
    // The UI's selected object is a text field that has the focus, respectively a dropdown.
    static bool CheckIsSelectInputField();
    static bool CheckIsSelectDropDown();
    void ShowHideEditWindow() {}

    // Adds `amount` to the orthographic size within 5.4 to 22 and scales the pan speed with it.
    void MathCameraSize(float amount);
    // The view's limits from the background picture's size and scale.
    void MathBackgroundLimit();
    // Measures CameraSize from the screen's top-right corner.
    void MathCameraSize();
    void CheckCameraLimit();

    // The background picture shown last (-1 before the first).
    int BackgroundShown() const { return backgroundShown_; }
    // The three screens are open (the start-up's last step).
    bool ScreensOpen() const { return screensOpen_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    engine::Task<void> ShowMainUI();
    engine::Task<void> ToggleToolbar();
    engine::Task<void> ToggleEditHost();
    void InputControlCamera();
    void ChangeCameraSize();

    engine::Task<void> startUp_;
    bool screensOpen_ = false;
    int backgroundShown_ = -1;
};
