/*
 * Turns new presses on the screen into short particle bursts. Initialize finds or builds the
 * canvas and its root, fills the pool with clones of the effect template and switches the template
 * off, so it has to run before the show and play methods. After that the show methods set
 * touchEnabled and the root's active state, and Update, while the flag and the preference both
 * allow it, re-places the canvas and hands each new press to PlayTouch. ScreenBasePos links the
 * two: the canvas is centred on it and effects are placed relative to it.
 */
#include "core/presentation/TouchPanel.h"

#include "core/services/CoreServices.h"
#include "core/settings/PlayerSetting.h"
#include "engine/base/Platform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Timers.h"

namespace {

constexpr const char* kCanvasName = "TouchCanvas";
constexpr const char* kRootName = "Root";
constexpr int kCanvasSortOrder = 1000;

// With a zero emission rate, the single burst of 12 at time 0 is the whole effect. Its particles
// live 0.4 s, so they are gone before a hide delayed by DelayedHideTime (0.5 s) switches the root
// off.
void BuildTouchEffect(engine::GameObject& root) {
    auto& particles = root.AddComponent<engine::ParticleSystem>();
    engine::ParticleSettings& settings = particles.Settings();
    settings.duration = 0.5f;
    settings.loop = false;
    settings.playOnAwake = false;
    settings.startLifetime = 0.4f;
    settings.startSpeed = 240.0f;
    settings.startSize = 14.0f;
    settings.startColor = engine::Color{1.0f, 0.95f, 0.6f, 1.0f};
    settings.endSizeMultiplier = 0.2f;
    settings.endColorMultiplier = engine::Color{1, 1, 1, 0};
    settings.emissionRate = 0.0f;
    settings.bursts = {engine::ParticleBurst{0.0f, 12}};
    settings.coneAngle = 180.0f;
    settings.maxParticles = 24;
    // Touches come during a play: the effect's room is made with it.
    particles.ReserveParticles();
}

void SetLayerInTree(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (int i = 0; i < object.ChildCount(); ++i)
        SetLayerInTree(*object.GetChild(i), layer);
}

}  // namespace

void TouchPanel::RegisterTemplate() {
    engine::Templates::Register(EffectGroup, EffectName, BuildTouchEffect);
    engine::Templates::Register(TemplateGroup, "TouchPanel", [](engine::GameObject& root) {
        BuildParts(root);
        root.AddComponent<TouchPanel>();
    });
}

void TouchPanel::BuildParts(engine::GameObject& root) {
    engine::GameObject& canvasObject = engine::GameObject::CreateUI(kCanvasName, &root);
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.SetRenderMode(engine::ui::Canvas::RenderMode::ScreenSpaceCamera);
    canvas.SetSortOrder(kCanvasSortOrder);
    // The canvas has a high sort order, so it must not catch the presses meant for the UI beneath
    // it.
    canvas.SetRaycastEnabled(false);
    engine::GameObject& effectsRoot = engine::GameObject::CreateUI(kRootName, &canvasObject);
    effectsRoot.GetRectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // FindParts can lead here without RegisterTemplate having run, so the effect is registered on
    // demand for the Instantiate below.
    if (!engine::Templates::Has(EffectGroup, EffectName))
        engine::Templates::Register(EffectGroup, EffectName, BuildTouchEffect);
    engine::Templates::Instantiate(EffectGroup, EffectName, &effectsRoot);
}

void TouchPanel::FindParts() {
    engine::GameObject* canvasObject = GetGameObject().FindChild(kCanvasName);
    if (canvasObject == nullptr) {
        BuildParts(GetGameObject());
        canvasObject = GetGameObject().FindChild(kCanvasName);
    }
    canvas_ = canvasObject->GetComponent<engine::ui::Canvas>();
    root_ = canvasObject->FindChild(kRootName);
    // Looked up before Initialize adds the clones, while the template is the only effect under the
    // root.
    touchFXTemplate_ = root_->GetComponentInChildren<engine::ParticleSystem>(true);
}

void TouchPanel::Initialize() {
    FindParts();
    SetShow(false, false);
    engine::GameObject& effectTemplate = TouchFXTemplate().GetGameObject();
    for (int i = 0; i < MaxTouchCount; ++i) {
        engine::GameObject* clone = engine::Templates::Instantiate(effectTemplate, root_.Get());
        // A failed clone is skipped, so the pool may hold fewer than MaxTouchCount effects;
        // PlayTouch therefore wraps at the list's real size.
        if (clone == nullptr)
            continue;
        clone->SetActive(true);
        touchList_.emplace_back(clone->GetComponent<engine::ParticleSystem>());
    }
    effectTemplate.SetActive(false);
    canvas().SetRenderMode(engine::ui::Canvas::RenderMode::ScreenSpaceCamera);
    // Asked anew at each use: the UI root may come or go after the panel. That camera draws the
    // canvas and the effects under it.
    canvas().SetCamera(engine::ui::Canvas::CameraFinder([] { return CoreServices::UiCamera()->CameraUI(); }));
    canvas().SetPlaneDistance(PlaneDistance);
    // Comes after the cloning so that the pooled effects get the camera's layer too.
    SetLayerInTree(GetGameObject(), CoreServices::UiCamera()->UILayer());
    UseTouchEffects = PlayerSetting::TouchEffects();
    auto& changed = PlayerSetting::TouchEffectsChangeEvent();
    changed.Clear();
    changed.Connect([this] { OnTouchEffectsChanged(); }, Lifetime());
}

// Only the flag changes here. TouchEnabled reads it each frame, so effects stop at once and resume
// if touchEnabled is still set.
void TouchPanel::OnTouchEffectsChanged() {
    UseTouchEffects = PlayerSetting::TouchEffects();
}

void TouchPanel::SetShow(bool isShow, bool isAct) {
    // Clearing isAct as well makes this an immediate hide, with no delayed close.
    if (!UseTouchEffects) {
        isShow = false;
        isAct = false;
    }
    _SetShow(isShow, isAct);
}

void TouchPanel::_SetShow(bool isShow, bool isAct) {
    // Drops a hide still pending from an earlier call; otherwise it could switch off a root that
    // has just been shown again.
    delayedClose_.Dispose();
    // Set before any delay, so no new effect starts while the running ones play out.
    touchEnabled = isShow;
    if (isShow) {
        ScreenBasePos = engine::Vector3(static_cast<float>(engine::Platform::ScreenWidth() / 2),
                                        static_cast<float>(engine::Platform::ScreenHeight() / 2), 0.0f);
        Root().SetActive(true);
        FollowUICamera();
    } else if (!isAct) {
        Root().SetActive(false);
    } else if (Root().ActiveSelf()) {
        delayedClose_ = engine::Timers::After(
            DelayedHideTime, [this] { Root().SetActive(false); }, engine::DelayKind::Scaled, Lifetime());
    }
}

void TouchPanel::UseTouchPanel(bool isShow) {
    // Goes past the preference check in SetShow: the root may become active with effects turned
    // off, but Update still plays nothing because TouchEnabled tests both flags.
    _SetShow(isShow, true);
}

void TouchPanel::FollowUICamera() {
    engine::Camera* camera = CoreServices::UiCamera()->CameraUI();
    if (camera == nullptr)
        return;
    // The canvas origin is the screen centre, so a local point Pos - ScreenBasePos shows at Pos.
    const engine::Vector3 centre{ScreenBasePos.x, ScreenBasePos.y, PlaneDistance};
    const engine::Vector3 origin = camera->ScreenToWorldPoint(centre);
    // World distance between two points one screen pixel apart at the canvas's depth. If they lie
    // 0.1 units apart, the scale becomes 0.1 and a local offset of 50 covers 50 pixels.
    const float pixel =
        (camera->ScreenToWorldPoint(centre + engine::Vector3(0.0f, 1.0f, 0.0f)) - origin).Magnitude();
    engine::Transform& transform = canvas().GetTransform();
    transform.SetPosition(origin);
    transform.SetRotation(camera->GetTransform().Rotation());
    transform.SetLocalScale(engine::Vector3(pixel, pixel, pixel));
}

void TouchPanel::PlayTouch(engine::Vector3 Pos) {
    if (touchList_.empty())
        return;
    // Advances before playing: with three effects and TouchId starting at 0, presses use 1, 2, 0,
    // 1 and so on, which reuses the one started longest ago.
    TouchId = TouchId + 1;
    if (TouchId >= static_cast<int>(touchList_.size()))
        TouchId = 0;
    engine::ParticleSystem* effect = touchList_[static_cast<size_t>(TouchId)].Get();
    if (effect == nullptr)
        return;
    effect->GetTransform().SetLocalPosition(Pos - ScreenBasePos);
    // The instance may still be running from an earlier press, so its old particles are removed
    // before it restarts.
    effect->Clear();
    effect->Play();
}

void TouchPanel::Update() {
    if (!TouchEnabled())
        return;
    // Repeated each frame so that the canvas keeps up when the camera moves, turns or changes its
    // view.
    FollowUICamera();
    if (engine::Platform::IsMobile()) {
        for (int i = 0; i < engine::Input::TouchCount(); ++i) {
            const engine::Touch touch = engine::Input::GetTouch(i);
            // A held or moving finger plays nothing more; several fingers landing in one frame
            // each get their own instance.
            if (touch.phase == engine::TouchPhase::Began)
                PlayTouch(engine::Vector3(touch.position.x, touch.position.y, 0.0f));
        }
    } else if (engine::Input::GetMouseButtonDown(0)) {
        const engine::Vector2 mouse = engine::Input::MousePosition();
        PlayTouch(engine::Vector3(mouse.x, mouse.y, 0.0f));
    }
}
