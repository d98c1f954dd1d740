/*
 * Drives the map editor's camera and its three main screens. Start measures the view's limits and
 * half extent and then opens the screens in a task, one after the other. Each Update pans and
 * clamps the camera, then applies the zoom, then looks at the two toggle keys. Zooming sets the
 * orthographic size, from which both the pan speed and the scale ratios follow.
 */
#include "tools/mapeditor/scene/MapEditorMainSystem.h"

#include <algorithm>

#include "core/assets/ResourceStation.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/base/Time.h"
#include "engine/core/Input.h"
#include "engine/events/EventSystem.h"
#include "engine/tasks/RunOwned.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "tools/artgen/island/IslandBackgroundPainter.h"
#include "tools/mapeditor/art/MapEditorArt.h"
#include "tools/mapeditor/panels/MainUI_MapEdit_Edit.h"
#include "tools/mapeditor/panels/MainUI_MapEdit_MapBase.h"
#include "tools/mapeditor/scene/EditorPointer.h"
#include "tools/mapeditor/view/MainUI_MapEdit_View.h"
#include "ui/dpi/DpiSystem.h"
#include "ui/station/UIStation.h"

namespace {

engine::GameObject* Selected() {
    engine::EventSystem* events = engine::EventSystem::Current();
    return events != nullptr ? events->CurrentSelected() : nullptr;
}

}  // namespace

// Relative to the closest zoom: at size 10.8 this gives 10.8 / 5.4 = 2 and ScaleRatioReverse gives
// 0.5. Without a camera both are 1, so a product with them changes nothing.
float MapEditorMainSystem::ScaleRatio() const {
    const engine::Camera* camera = CameraMain.Get();
    return camera != nullptr ? camera->OrthographicSize() / MinCameraSize : 1.0f;
}

float MapEditorMainSystem::ScaleRatioReverse() const {
    const engine::Camera* camera = CameraMain.Get();
    return camera != nullptr && camera->OrthographicSize() > 0.0f ? MinCameraSize / camera->OrthographicSize()
                                                                  : 1.0f;
}

engine::Vector3 MapEditorMainSystem::ScreenToWorldPos(engine::Vector2 screen) const {
    const engine::Camera* camera = CameraMain.Get();
    if (camera == nullptr)
        return {};
    // The depth is dropped so that the result lies on the plane z = 0, where the background
    // stands, and not at the camera's own depth.
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    return {world.x, world.y, 0.0f};
}

engine::Vector3 MapEditorMainSystem::MousePosToWorldPos() const {
    return ScreenToWorldPos(engine::Input::MousePosition());
}

bool MapEditorMainSystem::IsMousePosOutOfScreen() const {
    const engine::Vector2 mouse = engine::Input::MousePosition();
    // The border itself counts as outside: on a screen 1920 wide, x = 0 and x = 1920 are both out.
    return mouse.x <= 0.0f || mouse.y <= 0.0f ||
           mouse.x >= static_cast<float>(engine::Platform::ScreenWidth()) ||
           mouse.y >= static_cast<float>(engine::Platform::ScreenHeight());
}

engine::Vector2 MapEditorMainSystem::BackgroundSize() const {
    const engine::SpriteRenderer* renderer = SpriteRendererBackground.Get();
    if (renderer != nullptr && renderer->GetSprite() != nullptr)
        return renderer->GetSprite()->PixelSize();
    // The painter's own dimensions stand in while no sprite is set, so the limits can still be
    // worked out.
    return {static_cast<float>(IslandBackgroundPainter::PixelWidth),
            static_cast<float>(IslandBackgroundPainter::PixelHeight)};
}

void MapEditorMainSystem::SetBackground(int id) {
    if (id < 0 || id > BackgroundLimitID) {
        engine::Log::Error("Map editor: there is no background picture " + std::to_string(id));
        return;
    }
    // The number and the sea colour are set before the picture is looked up. If no sprite comes
    // back, the renderer keeps the one it had.
    backgroundShown_ = id;
    if (engine::Camera* camera = CameraMain.Get())
        camera->SetBackgroundColor(IslandBackgroundPainter::OpenSea(id));
    if (engine::SpriteRenderer* renderer = SpriteRendererBackground.Get()) {
        if (auto sprite = MapEditorArt::Sprite(MapEditorArt::BackgroundName(id)))
            renderer->SetSprite(std::move(sprite));
    }
}

bool MapEditorMainSystem::CheckIsSelectInputField() {
    engine::GameObject* selected = Selected();
    if (selected == nullptr)
        return false;
    const engine::ui::InputField* field = selected->GetComponent<engine::ui::InputField>();
    // Being selected is not enough: a field without the focus takes no typing, so the pan keys
    // stay active for it.
    return field != nullptr && field->IsFocused();
}

bool MapEditorMainSystem::CheckIsSelectDropDown() {
    engine::GameObject* selected = Selected();
    return selected != nullptr && selected->GetComponent<engine::ui::Dropdown>() != nullptr;
}

void MapEditorMainSystem::MathBackgroundLimit() {
    const engine::Vector2 pixels = BackgroundSize();
    // These defaults hold when there is no renderer; with one, the real scale is read from its
    // object, and the pixel density from its sprite if it has one.
    float pixelsPerUnit = IslandBackgroundPainter::PixelsPerUnit;
    engine::Vector3 scale{IslandBackgroundPainter::Scale, IslandBackgroundPainter::Scale, 1.0f};
    if (const engine::SpriteRenderer* renderer = SpriteRendererBackground.Get()) {
        scale = renderer->GetGameObject().GetTransform().LocalScale();
        if (renderer->GetSprite() != nullptr)
            pixelsPerUnit = renderer->GetSprite()->PixelsPerUnit();
    }
    // Pixels over density give world units, the scale enlarges them, and half is taken because the
    // limits lie symmetrically about the origin. 1000 pixels at 100 per unit and scale 2 give a
    // half width of 10, so with the margin of 5 the limits are 15 and -15.
    const float halfWidth = pixels.x / pixelsPerUnit * scale.x * 0.5f;
    const float halfHeight = pixels.y / pixelsPerUnit * scale.y * 0.5f;
    // The values are assigned by position and must follow the struct's order: right, left, up,
    // down.
    BackgroundLimit = {halfWidth + LimitMargin, -LimitMargin - halfWidth, halfHeight + LimitMargin,
                       -LimitMargin - halfHeight};
}

void MapEditorMainSystem::MathCameraSize() {
    const engine::Vector3 corner = ScreenToWorldPos({static_cast<float>(engine::Platform::ScreenWidth()),
                                                     static_cast<float>(engine::Platform::ScreenHeight())});
    const engine::Camera* camera = CameraMain.Get();
    const engine::Vector3 at =
        camera != nullptr ? camera->GetGameObject().GetTransform().Position() : engine::Vector3{};
    // Subtracting the camera's position leaves half the view, wherever the camera stands: a corner
    // at (12, 6) seen from (2, 1) gives 10 by 5.
    CameraSize = {corner.x - at.x, corner.y - at.y};
}

void MapEditorMainSystem::MathCameraSize(float amount) {
    engine::Camera* camera = CameraMain.Get();
    if (camera == nullptr)
        return;
    // A positive amount shows more of the map. The result is held at the bounds: 21.9 + 0.25 =
    // 22.15 becomes 22.
    float size = camera->OrthographicSize() + amount;
    if (size >= MaxCameraSize)
        size = MaxCameraSize;
    if (size <= MinCameraSize)
        size = MinCameraSize;
    camera->SetOrthographicSize(size);
    // Derived from the default and not from the current speed, so repeated zooming does not
    // compound. With a default of 10, size 10.8 gives a speed of 20.
    CameraMoveSpeed = DefaultMoveSpeed * ScaleRatio();
}

void MapEditorMainSystem::CheckCameraLimit() {
    engine::Camera* camera = CameraMain.Get();
    if (camera == nullptr)
        return;
    engine::Transform& transform = camera->GetGameObject().GetTransform();
    engine::Vector3 at = transform.Position();
    const engine::Vector3 before = at;
    // When an edge of the view reaches its limit, the camera is set so that the edge lies on it:
    // limit 15, half width 10 and x = 7 reach 17, so x becomes 5. The left test works on the
    // corrected position; if the view is wider than the limits, the left one therefore wins, and
    // likewise the lower one for the height.
    if (BackgroundLimit.Limit_R <= at.x + CameraSize.Width)
        at = {BackgroundLimit.Limit_R - CameraSize.Width, at.y, -10.0f};
    if (BackgroundLimit.Limit_L >= at.x - CameraSize.Width)
        at = {BackgroundLimit.Limit_L + CameraSize.Width, at.y, -10.0f};
    if (BackgroundLimit.Limit_U <= at.y + CameraSize.Height)
        at = {at.x, BackgroundLimit.Limit_U - CameraSize.Height, -10.0f};
    if (BackgroundLimit.Limit_D >= at.y - CameraSize.Height)
        at = {at.x, BackgroundLimit.Limit_D + CameraSize.Height, -10.0f};
    // The transform is written only when a test above moved the position.
    if (!(at == before))
        transform.SetPosition(at);
}

void MapEditorMainSystem::Awake() {
    DpiSystem::SetDPI();
    // The asset set-up starts here, ahead of Start, and its task is kept in a member. ShowMainUI
    // awaits Init itself if the store is not ready by then.
    startUp_ = engine::RunOwned(Lifetime(), [] { return ResourceStation::Init(); });
}

void MapEditorMainSystem::Start() {
    // Taken before any zoom, because MathCameraSize(amount) overwrites CameraMoveSpeed with a
    // multiple of this value.
    DefaultMoveSpeed = CameraMoveSpeed;
    MathBackgroundLimit();
    MathCameraSize();
    MapEditUIShow = true;
    MapEditSubUIShow = true;
    engine::RunOwned(Lifetime(), [this] { return ShowMainUI(); }).Forget();
}

// Each screen is awaited and shown before the next is requested, which keeps their opening order
// fixed even if one takes several frames. The flag at the end is therefore set only once all three
// have been shown.
engine::Task<void> MapEditorMainSystem::ShowMainUI() {
    // The screens' templates are registered in code; the asset store's set-up is awaited first.
    if (!ResourceStation::IsInitialized())
        co_await ResourceStation::Init();
    UIStation& station = UIStation::Instance();
    MainUI_MapEdit_View* view = co_await station.CallMainUI<MainUI_MapEdit_View>();
    view->Show();
    MainUI_MapEdit_MapBase* toolbar = co_await station.CallMainUI<MainUI_MapEdit_MapBase>();
    toolbar->Show();
    MainUI_MapEdit_Edit* host = co_await station.CallMainUI<MainUI_MapEdit_Edit>();
    host->Show();
    screensOpen_ = true;
}

void MapEditorMainSystem::Update() {
    InputControlCamera();
    ChangeCameraSize();
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        engine::RunOwned(Lifetime(), [this] { return ToggleToolbar(); }).Forget();
    if (engine::Input::GetKeyDown(engine::KeyCode::F1))
        engine::RunOwned(Lifetime(), [this] { return ToggleEditHost(); }).Forget();
}

void MapEditorMainSystem::InputControlCamera() {
    // W, A, S and D are also letters: typing them into a focused field must not move the map.
    if (CheckIsSelectInputField())
        return;
    engine::Camera* camera = CameraMain.Get();
    if (camera == nullptr)
        return;
    using engine::Input;
    using engine::KeyCode;
    // Multiplying by the frame time keeps the pan independent of the frame rate: speed 10 over
    // 0.02 s moves 0.2 units. Opposite keys held together cancel out.
    const float step = CameraMoveSpeed * engine::Time::DeltaTime();
    engine::Vector3 move{};
    if (Input::GetKey(KeyCode::RightArrow) || Input::GetKey(KeyCode::D))
        move.x += step;
    if (Input::GetKey(KeyCode::LeftArrow) || Input::GetKey(KeyCode::A))
        move.x -= step;
    if (Input::GetKey(KeyCode::UpArrow) || Input::GetKey(KeyCode::W))
        move.y += step;
    if (Input::GetKey(KeyCode::DownArrow) || Input::GetKey(KeyCode::S))
        move.y -= step;
    engine::Transform& transform = camera->GetGameObject().GetTransform();
    if (move.x != 0.0f || move.y != 0.0f)
        transform.SetPosition(transform.Position() + move);
    // Clamped even without a key held, so that a position or limit changed elsewhere is taken into
    // account as well.
    CheckCameraLimit();
}

void MapEditorMainSystem::ChangeCameraSize() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKey(KeyCode::KeypadPlus))
        MathCameraSize(KeypadZoomStep);
    if (Input::GetKey(KeyCode::KeypadMinus))
        MathCameraSize(-KeypadZoomStep);
    // The wheel is read before the dropdown test, so notches turned while a dropdown is selected
    // are used up and do not zoom later. Only the sign counts: three notches in one frame still
    // change the size by 0.25.
    const float scroll = EditorPointer::Device().TakeScrollY();
    if (scroll > 0.0f && !CheckIsSelectDropDown())
        MathCameraSize(-WheelZoomStep);
    if (scroll < 0.0f && !CheckIsSelectDropDown())
        MathCameraSize(WheelZoomStep);
}

engine::Task<void> MapEditorMainSystem::ToggleToolbar() {
    MainUI_MapEdit_MapBase* toolbar = co_await UIStation::Instance().CallMainUI<MainUI_MapEdit_MapBase>();
    // The flag is read after the await and changed together with the call, so a second toggle that
    // was waiting sees the result of the first. ToggleEditHost follows the same pattern.
    if (MapEditUIShow) {
        toolbar->Hide();
        MapEditUIShow = false;
    } else {
        toolbar->Show();
        MapEditUIShow = true;
    }
}

engine::Task<void> MapEditorMainSystem::ToggleEditHost() {
    MainUI_MapEdit_Edit* host = co_await UIStation::Instance().CallMainUI<MainUI_MapEdit_Edit>();
    if (MapEditSubUIShow) {
        host->Hide();
        MapEditSubUIShow = false;
    } else {
        host->Show();
        MapEditSubUIShow = true;
    }
}

void MapEditorMainSystem::OnApplicationQuit() {
    if (engine::EventSystem* events = engine::EventSystem::Current())
        events->SetEnabled(false);
    // Frees a cursor that a drag may have left confined; going through Confine also clears the
    // remembered flag.
    EditorPointer::Confine(false);
}
