/*
 * Shows a full-screen background picture or a blurred copy of it, and moves between the two over
 * time. One camera draws the picture, the blur source on the same object copies the result, and
 * LateUpdate puts that copy on an image of a second canvas. The public calls start routines that
 * step the blur strength and the colours. The strength and switch routines finish in BlurWaitSet,
 * which leaves a still blurred copy, or in BlurCloseSet, which leaves the plain picture.
 * Initialize has to find the parts before any of this can run.
 */
#include "core/presentation/SceneBgObj.h"

#include <cmath>
#include <string>

#include "core/assets/AtlasStation.h"
#include "core/services/CoreServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/SceneRenderer.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tween/ScriptEase.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace {

using engine::Color;
using engine::ui::Image;

constexpr const char* kCanvasName = "BgCanvas";
// The picture's own canvas, drawn by the camera of the unblurred picture (the blur copies it).
constexpr const char* kPictureCanvasName = "BgPictureCanvas";
constexpr int kCanvasSortOrder = -100;
const Color kOpaqueWhite{1, 1, 1, 1};
const Color kClearWhite{1, 1, 1, 0};
const Color kNoticeColor{0, 0, 0, 0.5f};

// Compares the squared distance, so colours within about 0.00001 count as equal. One step of an
// 8-bit channel, 1/255, squares to about 0.000015 and still counts as a difference.
bool SameColor(Color a, Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// Steps of an animation of `time` seconds in fixed steps (truncated).
int StepCount(float time) {
    // Were StepTime 0.02, a time of 0.05 would give 2 steps. A time shorter than one step gives 0,
    // and the routines then go straight to the target without dividing by the count.
    return static_cast<int>(time / SceneBgObj::StepTime);
}

// Anchors at opposite corners with no size difference make the image follow its parent's size.
engine::GameObject& FullScreenImage(engine::GameObject& parent, const char* name, Color color) {
    engine::GameObject& object = engine::GameObject::CreateUI(name, &parent);
    engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    object.AddComponent<Image>().SetColor(color);
    return object;
}

// The notice settles in from a slightly smaller size each time it is shown.
void ConfigureNotice(Tool_Tween& tween) {
    tween.RestStartValue = Tool_Tween::RestStart::TweenForm;
    tween.ScaleFlag = true;
    tween.ScaleSetMode.Mode = Tool_Tween::Style::FormTo;
    tween.ScaleSetMode.Form = {0.9f, 0.9f, 0.9f};
    tween.ScaleSetMode.To = {1, 1, 1};
    tween.ScaleSetMode.Time = SceneBgObj::NoticeFadeTime;
    // OutBack runs a little past the end value before it settles, so the notice briefly grows
    // beyond its full size.
    tween.ScaleSetMode.EaseType = engine::ScriptEase::OutBack;
}

}  // namespace

void SceneBgObj::RegisterTemplate() {
    engine::Templates::Register(TemplateGroup, "SceneBgObj", [](engine::GameObject& root) {
        // Parts first, so the component finds them in place.
        BuildParts(root);
        root.AddComponent<SceneBgObj>();
    });
}

void SceneBgObj::BuildParts(engine::GameObject& root) {
    // The camera of the unblurred picture draws the picture's canvas alone, over black, before the
    // scene's cameras; its blur source copies what it drew.
    engine::GameObject& orgCameraObject = engine::GameObject::Create("OrgCamera", &root);
    auto& orgCamera = orgCameraObject.AddComponent<engine::Camera>();
    orgCamera.SetDepth(-10);
    // No scene layer is drawn here; the picture's canvas reaches this camera through SetCamera
    // below.
    orgCamera.SetCullingMask(0u);
    orgCamera.SetBackgroundColor(engine::Color::Black());
    orgCameraObject.AddComponent<engine::BlurSource>();
    // The blurred picture is drawn on the UI camera's background canvas: this camera draws nothing.
    engine::GameObject& blurCameraObject = engine::GameObject::Create("BlurCamera", &root);
    auto& blurCamera = blurCameraObject.AddComponent<engine::Camera>();
    blurCamera.SetDepth(-9);
    blurCamera.SetCullingMask(0u);
    blurCamera.SetClearMode(engine::CameraClear::Nothing);

    engine::GameObject& pictureCanvasObject = engine::GameObject::CreateUI(kPictureCanvasName, &root);
    auto& pictureCanvas = pictureCanvasObject.AddComponent<engine::ui::Canvas>();
    pictureCanvas.SetRenderMode(engine::ui::Canvas::RenderMode::ScreenSpaceCamera);
    pictureCanvas.SetCamera(orgCamera);
    pictureCanvas.SetSortOrder(kCanvasSortOrder);
    pictureCanvas.SetRaycastEnabled(false);
    FullScreenImage(pictureCanvasObject, "BGImage", kOpaqueWhite).AddComponent<Tool_Tween>();
    engine::GameObject& overlay = FullScreenImage(pictureCanvasObject, "BGImage_FadeIn", kOpaqueWhite);
    overlay.AddComponent<Tool_Tween>();
    // Stays off until SwitchRoutine needs it to hold the old picture.
    overlay.SetActive(false);

    engine::GameObject& canvasObject = engine::GameObject::CreateUI(kCanvasName, &root);
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    // Drawn by the UI camera below its other canvases, so the touch effects show over the picture
    // (an overlay while there is no UI camera).
    canvas.SetRenderMode(engine::ui::Canvas::RenderMode::ScreenSpaceCamera);
    canvas.SetCamera(engine::ui::Canvas::CameraFinder([] { return CoreServices::UiCamera()->CameraUI(); }));
    canvas.SetSortOrder(kCanvasSortOrder);
    canvas.SetRaycastEnabled(false);
    // The blurred copy shows in full until a fade says otherwise: once the picture's camera is off,
    // it is all the background shows.
    FullScreenImage(canvasObject, "BlurImage", kOpaqueWhite);
    FullScreenImage(canvasObject, "BGCover", Color{0, 0, 0, 0.35f});
    FullScreenImage(canvasObject, "BGCoverGrid", Color{1, 1, 1, 0.12f});
    engine::GameObject& notice = engine::GameObject::CreateUI("CopyrightInfo", &canvasObject);
    engine::RectTransform& rect = *notice.GetRectTransform();
    // Both anchors lie at the middle of the bottom edge, so the size is fixed at 600 by 40 and the
    // position is measured from there, 30 units up.
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetSizeDelta({600, 40});
    rect.SetAnchoredPosition({0, 30});
    notice.AddComponent<Image>().SetColor(kNoticeColor);
    ConfigureNotice(notice.AddComponent<Tool_Tween>());
    notice.SetActive(false);
}

// Builds the parts when a canvas is missing, as on an object made without the template, then keeps
// pointers to them. The lookups below use their results unchecked, so a child renamed or moved to
// the other canvas in BuildParts has to be changed here too.
void SceneBgObj::FindParts() {
    engine::GameObject& root = GetGameObject();
    if (root.FindChild(kCanvasName) == nullptr || root.FindChild(kPictureCanvasName) == nullptr)
        BuildParts(root);
    engine::GameObject* canvas = root.FindChild(kCanvasName);
    engine::GameObject* pictures = root.FindChild(kPictureCanvasName);
    auto image = [](engine::GameObject* in, const char* name) {
        return in->FindChild(name)->GetComponent<Image>();
    };
    auto tween = [](engine::GameObject* in, const char* name) {
        return in->FindChild(name)->GetComponent<Tool_Tween>();
    };
    blurSource_ = root.FindChild("OrgCamera")->GetComponent<engine::BlurSource>();
    blurCamera_ = root.FindChild("BlurCamera")->GetComponent<engine::Camera>();
    bgImage_ = image(pictures, "BGImage");
    bgImageFadeIn_ = image(pictures, "BGImage_FadeIn");
    blurImage_ = image(canvas, "BlurImage");
    bgCover_ = image(canvas, "BGCover");
    bgCoverGrid_ = image(canvas, "BGCoverGrid");
    copyrightInfo_ = tween(canvas, "CopyrightInfo");
    bgImageTween_ = tween(pictures, "BGImage");
    bgImageFadeInTween_ = tween(pictures, "BGImage_FadeIn");
}

void SceneBgObj::Initialize() {
    FindParts();
    // The blur source and the picture's camera sit on the same object, so one leads to the other.
    // FindParts must have run first.
    orgCamera_ = blurSource_->GetComponent<engine::Camera>();
    CloseSet();
}

void SceneBgObj::LateUpdate() {
    // The blur image shows the blur source's latest copy.
    const auto& blurred = blurSource_->BlurredSprite();
    // Before the first copy there is no sprite, and the image keeps what it has. The comparison
    // avoids setting the same sprite again each frame.
    if (blurred && blurImage_->GetSprite() != blurred)
        blurImage_->SetSprite(blurred);
}

void SceneBgObj::StopRoutines() {
    // Routines started here with {Lifetime(), this} form one group and stop together. A new one
    // started with the same pair will also be stopped by the next effect.
    engine::Routines::StopAll(this);
}

// ---- state setters ----

void SceneBgObj::CloseSet() {
    BGCover().GetGameObject().SetActive(false);
    BlurImage().GetGameObject().SetActive(false);
    BGImage().GetGameObject().SetActive(false);
    BlurSource().SetEnabled(false);
    BlurCamera().SetEnabled(false);
}

// The working state for an animation: both cameras run, and the source copies at the animated
// rate, so the blur image follows changes of strength and colour. StrengthRoutine, SwitchRoutine
// and BlurColorTo begin with it.
void SceneBgObj::BlurOnSet() {
    BGImage().GetGameObject().SetActive(true);
    OrgCamera().SetEnabled(true);
    BlurCamera().SetEnabled(true);
    BlurImage().GetGameObject().SetActive(true);
    BlurImage().SetEnabled(true);
    BlurSource().SetEnabled(true);
    BlurSource().SetRefreshRate(AnimatedRefreshRate);
}

// Ends on the plain picture. The blur image is switched off as a component while its object stays
// active, which is why BlurOnSet turns on both.
void SceneBgObj::BlurCloseSet() {
    OrgCamera().SetEnabled(true);
    BlurSource().SetRefreshRate(0);
    BlurSource().SetEnabled(false);
    BlurCamera().SetEnabled(false);
    BlurImage().SetEnabled(false);
    Status = status::ShowOrg;
}

// Ends on a still copy. FreezeCopy has to come before the camera is switched off, because it does
// nothing without an active camera. Afterwards the picture is no longer drawn, and the blur image
// alone stands for it.
void SceneBgObj::BlurWaitSet() {
    BlurSource().SetRefreshRate(0);
    FreezeCopy();
    OrgCamera().SetEnabled(false);
    BlurImage().SetEnabled(true);
    Status = status::ShowBlur;
}

void SceneBgObj::FreezeCopy() {
    // The copy that stays is of the picture as it is now, whenever frames are drawn (a run that draws
    // only on request draws none in between).
    engine::RenderDevice* device = engine::SceneRenderer::Device();
    // Without a render device there is nothing to draw with, and with the source or camera off
    // there is nothing to copy.
    if (device == nullptr || !BlurSource().IsActiveAndEnabled() || !OrgCamera().IsActiveAndEnabled())
        return;
    // The order matters: the request asks for one more copy although the rate is 0, drawing the
    // camera makes it, and LateUpdate puts it on the image at once instead of on the next frame.
    BlurSource().RequestRefresh();
    engine::SceneRenderer::RenderCamera(*device, OrgCamera());
    LateUpdate();
}

// ---- pictures ----

void SceneBgObj::RequestPicture(int SId, PictureKind kind) {
    // Returns before the sprite is there. Until the load ends the image keeps its old picture, so
    // callers must not count on the new one. The work is tied to this object's lifetime, since it
    // writes to BGImage after waiting.
    engine::RunOwned(Lifetime(), [this, SId, kind]() -> engine::Task<> {
        SpritePtr sprite;
        if (kind == PictureKind::Album)
            sprite = co_await AtlasStation::GetAlbumAtlas(SId);
        else
            sprite = co_await AtlasStation::GetBgAtlas(SId);
        BGImage().SetSprite(sprite);
    }).Forget();
}

void SceneBgObj::AlbumSet(int SId) {
    RequestPicture(SId, PictureKind::Album);
}

void SceneBgObj::ShowAlbum(int SId) {
    AlbumSet(SId);
    // Active at once, with the sprite it already has until the new one arrives.
    BGImage().GetGameObject().SetActive(true);
}

void SceneBgObj::BgPictureSet(int SId) {
    RequestPicture(SId, PictureKind::Background);
}

void SceneBgObj::ShowBgPicture(int SId) {
    BgPictureSet(SId);
    BGImage().GetGameObject().SetActive(true);
}

void SceneBgObj::SwitchBgPicture(int SId, bool isBlur) {
    // A blur or colour routine still running would go on changing the same images and could end in
    // another state than the switch.
    StopRoutines();
    StartSwitch(SId, isBlur, PictureKind::Background);
}

void SceneBgObj::SwitchAlbumPicture(int SId, bool isBlur) {
    StopRoutines();
    StartSwitch(SId, isBlur, PictureKind::Album);
}

// ---- blur and colour ----

void SceneBgObj::BlurIn(float time, Color color) {
    StopRoutines();
    BlurTo(BlurStrength, time, color);
    // Has to follow BlurTo, which stops the running routines and would stop this one as well.
    StartColor(BlurImage(), kOpaqueWhite, time);
}

void SceneBgObj::BlurTo(float To, float time, Color color) {
    StopRoutines();
    StartStrength(To, time, false);
    StartColor(BGImage(), color, time);
}

void SceneBgObj::BlurTo(float To, float time) {
    StopRoutines();
    StartStrength(To, time, false);
}

void SceneBgObj::BlurOut(float time) {
    StopRoutines();
    // Strength 0 without the close flag ends in BlurWaitSet: a still, unblurred copy stays on
    // screen and the picture's camera goes off. BlurClose instead ends with the live picture.
    StartStrength(0, time, false);
}

void SceneBgObj::BlurClose(float time, Color OrgBgColor) {
    StopRoutines();
    // Three routines run side by side over the same time: the picture takes its colour, the
    // blurred copy fades out, and the strength falls to 0. The flag makes the last one finish in
    // BlurCloseSet.
    StartColor(BGImage(), OrgBgColor, time);
    StartColor(BlurImage(), kClearWhite, time);
    StartStrength(0, time, true);
}

void SceneBgObj::BgColorTo(float time, Color color) {
    StopRoutines();
    StartColor(BlurImage(), kOpaqueWhite, time);
    StartColor(BGImage(), color, time);
}

void SceneBgObj::BlurColorTo(float time, Color color) {
    StopRoutines();
    StartColor(BGImage(), color, time);
    StartColor(BlurImage(), kOpaqueWhite, time);
    // The strength stays as it is, so no StrengthRoutine runs. This routine does its framing
    // instead: live copies during the colour change, then a still one that holds the new colour.
    engine::Routines::Start({Lifetime(), this}, [this, time]() -> engine::Task<> {
        BlurOnSet();
        co_await engine::DelaySeconds(time);
        BlurWaitSet();
    });
}

void SceneBgObj::Close(float OutTime) {
    if (Status == status::Close)
        return;
    // With the plain picture showing, fading that one image is enough. Otherwise the blurred copy
    // has to fade too, and the blur is wound down alongside.
    if (Status == status::ShowOrg) {
        StartColor(BGImage(), kClearWhite, OutTime);
    } else {
        StartColor(BGImage(), kClearWhite, OutTime);
        StartColor(BlurImage(), kClearWhite, OutTime);
        StartStrength(0, OutTime, true);
    }
    engine::Routines::Start({Lifetime(), this}, [this, OutTime]() -> engine::Task<> {
        // A tenth of a second more than the fades, so an OutTime of 1 hides the parts after 1.1
        // seconds and the last colour step is not cut off.
        co_await engine::DelaySeconds(OutTime + 0.1);
        CloseSet();
    });
}

void SceneBgObj::StartStrength(float To, float time, bool isBlurClose) {
    engine::Routines::Start({Lifetime(), this},
                            [this, To, time, isBlurClose] { return StrengthRoutine(To, time, isBlurClose); });
}

void SceneBgObj::StartColor(Image& image, Color target, float time) {
    // The routine gets an object reference instead of a C++ one, so it can tell after each wait
    // whether the image still exists.
    engine::ObjRef<Image> handle(image);
    engine::Routines::Start({Lifetime(), this},
                            [this, handle, target, time] { return ColorRoutine(handle, target, time); });
}

void SceneBgObj::StartSwitch(int SId, bool isBlur, PictureKind kind) {
    engine::Routines::Start({Lifetime(), this},
                            [this, SId, isBlur, kind] { return SwitchRoutine(SId, isBlur, kind); });
}

// Moves the strength to its target in equal steps, with live copies meanwhile, then settles. From
// 0 to 5 in ten steps each one adds 0.5. The close flag matters for a target of 0 only; other
// targets end on the still blurred copy.
engine::Task<> SceneBgObj::StrengthRoutine(float To, float time, bool isBlurClose) {
    BlurOnSet();
    engine::BlurSource& blur = BlurSource();
    if (blur.Strength() == To) {
        // Already at the target, but the full time is still waited, so the end state does not cut
        // short a colour fade running beside it.
        co_await engine::DelaySeconds(time);
        if (To == 0 && isBlurClose)
            BlurCloseSet();
        else
            BlurWaitSet();
        co_return;
    }
    const int steps = StepCount(time);
    if (steps > 0) {
        const float perStep = (To - blur.Strength()) / static_cast<float>(steps);
        for (int i = 0; i < steps; ++i) {
            blur.SetStrength(blur.Strength() + perStep);
            co_await engine::DelaySeconds(StepTime);
        }
    }
    if (To != 0) {
        // Sets the exact value, since the added steps can be slightly off through rounding. The
        // wait that follows comes before the copy is frozen.
        blur.SetStrength(To);
        co_await engine::DelaySeconds(SettleTime);
        BlurWaitSet();
    } else if (isBlurClose) {
        co_await engine::DelaySeconds(StepTime);
        BlurCloseSet();
    } else {
        co_await engine::DelaySeconds(SettleTime);
        BlurWaitSet();
    }
}

// Adds a fixed share to the image's present colour in each step: alpha from 1 to 0 in four steps
// goes 0.75, 0.5, 0.25, 0. An image that is gone or already has the colour ends it at once.
engine::Task<> SceneBgObj::ColorRoutine(engine::ObjRef<Image> image, Color target, float time) {
    if (!image || SameColor(image->GetColor(), target))
        co_return;
    const int steps = StepCount(time);
    if (steps > 0) {
        const Color start = image->GetColor();
        const float n = static_cast<float>(steps);
        const Color perStep{(target.r - start.r) / n, (target.g - start.g) / n, (target.b - start.b) / n,
                            (target.a - start.a) / n};
        for (int i = 0; i < steps; ++i) {
            Color now = image->GetColor();
            image->SetColor(
                Color{now.r + perStep.r, now.g + perStep.g, now.b + perStep.b, now.a + perStep.a});
            co_await engine::DelaySeconds(StepTime);
            // The image may have been destroyed during the wait, so it is checked again before the
            // next use.
            if (!image)
                co_return;
        }
    }
    // Lands exactly on the target whatever the steps' rounding, and does the whole change when
    // there were no steps.
    image->SetColor(target);
}

engine::Task<> SceneBgObj::SwitchRoutine(int SId, bool isBlur, PictureKind kind) {
    BlurOnSet();
    Image& picture = BGImage();
    Image& overlay = BGImage_FadeIn();
    // The overlay takes over the old sprite and colour before the new picture is requested, so the
    // change is hidden at first. As the overlay fades out, the picture below comes into view.
    overlay.SetSprite(picture.GetSprite());
    overlay.SetColor(picture.GetColor());
    overlay.GetGameObject().SetActive(true);
    BGImage_FadeInTween().ColorTo(0.0f, SwitchTime);
    // For a plain switch the picture is brought up to 1; for a blurred one it keeps its colour,
    // which a blur call may have tinted.
    if (!isBlur)
        BGImageTween().ColorTo(1.0f, SwitchTime);
    RequestPicture(SId, kind);
    co_await engine::DelaySeconds(SwitchTime);
    overlay.GetGameObject().SetActive(false);
    if (isBlur)
        BlurWaitSet();
    else
        BlurCloseSet();
}

// ---- covers and notice ----

void SceneBgObj::FadeOutAndHide(Image& cover, float time) {
    // The lambdas refer to the image itself, not to the parameter, so they outlast this call.
    // SetTarget ties the tween to the image's lifetime, which they need. The object goes off only
    // once the fade is complete.
    engine::Tween::To([&cover] { return cover.Alpha(); }, [&cover](float a) { cover.SetAlpha(a); }, 0.0f,
                      time)
        .SetTarget(&cover, cover.Lifetime())
        .OnComplete([&cover] { cover.GetGameObject().SetActive(false); });
}

void SceneBgObj::BGCoverIn(float /*time*/) {
    BGCover().GetGameObject().SetActive(true);
}

void SceneBgObj::BGCoverOut(float time) {
    FadeOutAndHide(BGCover(), time);
}

void SceneBgObj::BGCoverGridIn(float /*time*/) {
    BGCoverGrid().GetGameObject().SetActive(true);
}

void SceneBgObj::BGCoverGridOut(float time) {
    FadeOutAndHide(BGCoverGrid(), time);
}

void SceneBgObj::ShowCopyright() {
    if (!UseCopyright)
        return;
    engine::GameObject& notice = CopyrightInfo().GetGameObject();
    notice.SetActive(false);
    notice.SetActive(true);  // restarts the notice's tween component
    // CloseCopyright fades the notice to 0, so its colour has to be put back each time it is
    // shown.
    CopyrightInfo().ColorValueSet(kNoticeColor);
}

void SceneBgObj::CloseCopyright() {
    if (!UseCopyright || !CopyrightInfo().GetGameObject().ActiveSelf())
        return;
    engine::Routines::Start({Lifetime(), this}, [this]() -> engine::Task<> {
        CopyrightInfo().ColorTo(0.0f, NoticeFadeTime);
        // The same time as the fade, so the notice is switched off when it has faded.
        co_await engine::DelaySeconds(NoticeFadeTime);
        CopyrightInfo().GetGameObject().SetActive(false);
    });
}
