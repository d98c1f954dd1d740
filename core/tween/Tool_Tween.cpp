/*
 * Captures an object's rest values once, puts its start values in place at each enabling and,
 * after a wait, starts the enabled tracks. Track ends come back as messages by method name; an end
 * either starts the chained second stage or closes the track through TweenComplete, which may
 * deactivate the object, raise the event and run the stored callback. Colour goes through one
 * target component that CheckRendererMode picks and the two colour accessors cast back to its
 * type. Pending starts are cancelled by a run number, while delays and repeats are tweens targeted
 * at the component, which OnDisable kills.
 */
#include "core/tween/Tool_Tween.h"

#include <any>
#include <utility>

#include "core/tween/SpriteGroup.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Routines.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenScript.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::Vector3;

namespace {

// Runs the callback in a slot once: the slot is emptied before the call, so a callback that
// stores a new one into the same slot keeps it.
void RunOnce(Tool_Tween::Callback& slot) {
    if (!slot)
        return;
    Tool_Tween::Callback callback = std::move(slot);
    // A moved-from std::function may still hold something, so only this assignment makes the slot
    // reliably empty.
    slot = nullptr;
    callback();
}

}  // namespace

Tool_Tween::Tool_Tween() {
    RegisterMessages();
}

// These strings are the only link between a message and its method: renaming a method here also
// means keeping the name that senders use, including the names in RunRepeat.
void Tool_Tween::RegisterMessages() {
    auto on = [this](const char* name, void (Tool_Tween::*method)()) {
        RegisterMessage(name, [this, method](const std::any&) { (this->*method)(); });
    };
    on("Moveoncomplete", &Tool_Tween::Moveoncomplete);
    on("Rotationoncomplete", &Tool_Tween::Rotationoncomplete);
    on("Scaleoncomplete", &Tool_Tween::Scaleoncomplete);
    on("Coloroncomplete", &Tool_Tween::Coloroncomplete);
    on("CompleteClose", &Tool_Tween::CompleteClose);
    on("SlowShakeMove", &Tool_Tween::SlowShakeMove);
    on("SlowShakeRotate", &Tool_Tween::SlowShakeRotate);
    on("MoveAdd", &Tool_Tween::MoveAdd);
    on("MoveBy", &Tool_Tween::MoveBy);
    on("RotateAdd", &Tool_Tween::RotateAdd);
    on("RotateBy", &Tool_Tween::RotateBy);
    RegisterMessage("ColorValueSet", [this](const std::any& argument) {
        // The pointer form of any_cast gives null for an empty argument or another type, so such a
        // message is ignored instead of throwing.
        if (const Color* color = std::any_cast<Color>(&argument))
            ColorValueSet(*color);
    });
}

// ---- lifecycle ----

void Tool_Tween::Awake() {
    SetOriginalValue();
}

void Tool_Tween::OnEnable() {
    _Reset();
}

// Raising the number makes a start routine that is still waiting give up when it resumes; Kill
// ends the timers made by After, which carry this component as their target.
void Tool_Tween::OnDisable() {
    ++tweenSetRun_;
    engine::Tweens::Kill(this);
}

// Runs its body once, guarded by InitialEnable, so later wakes cannot take a half-animated value
// for the original. Position and angles are captured in the space that islocal names at this
// moment, and StartValueSet writes them back by the same flag, so islocal should not change
// afterwards.
void Tool_Tween::SetOriginalValue() {
    if (!InitialEnable)
        return;
    InitialEnable = false;
    Mytransform = &GetTransform();
    OriginalScale = Mytransform->LocalScale();
    // Must come before GetColorValue, which reads through the target found here and would
    // otherwise return NoColor.
    CheckRendererMode();
    OriginalColor = GetColorValue();
    OriginalPos = Position(MoveSetMode.islocal);
    OriginalRotate = EulerAngles(RotationSetMode.islocal);
}

// ---- colour target ----

void Tool_Tween::CheckRendererMode() {
    engine::GameObject& object = GetGameObject();
    auto found = [this](RendererMode mode, engine::Component* component) {
        if (component == nullptr)
            return false;
        // Mode and target are written together because the colour accessors choose their
        // static_cast by the mode alone.
        MyRendererMode = mode;
        colorTarget_ = engine::ObjRef<engine::Component>(*component);
        return true;
    };
    auto sprite = [&] { return found(RendererMode::Sprite, object.GetComponent<engine::SpriteRenderer>()); };
    auto mesh = [&] { return found(RendererMode::Mesh, object.GetComponent<engine::Renderer>()); };
    auto image = [&] { return found(RendererMode::Image, object.GetComponent<engine::ui::Image>()); };
    auto text = [&] { return found(RendererMode::Text, object.GetComponent<engine::ui::Text>()); };
    auto group = [&] {
        return found(RendererMode::CanvasGroup, object.GetComponent<engine::ui::CanvasGroup>());
    };
    auto spriteGroup = [&] { return found(RendererMode::SpriteGroup, object.GetComponent<SpriteGroup>()); };

    colorTarget_.Reset();
    bool any = false;
    switch (MyRendererMode) {
        case RendererMode::Sprite:
            any = sprite() || mesh() || image() || text();
            break;
        case RendererMode::Mesh:
            any = mesh() || sprite() || image() || text();
            break;
        case RendererMode::Image:
            any = image() || sprite() || mesh() || text();
            break;
        case RendererMode::Text:
        // Text3D shares the text lookup, and a hit stores Text, so the colour accessors need no
        // Text3D case.
        case RendererMode::Text3D:
            any = text() || sprite() || mesh() || image();
            break;
        case RendererMode::CanvasGroup:
            any = group() || spriteGroup() || sprite() || mesh() || image();
            break;
        case RendererMode::SpriteGroup:
            any = spriteGroup() || group() || sprite() || mesh() || image();
            break;
        default:
            break;
    }
    // With the target reset above, a failed search leaves colour writes without effect and colour
    // reads at NoColor.
    if (!any)
        MyRendererMode = RendererMode::None;
}

void Tool_Tween::ColorValueSet(Color color) {
    engine::Component* target = colorTarget_.Get();
    if (target == nullptr)
        return;
    switch (MyRendererMode) {
        case RendererMode::Sprite:
            static_cast<engine::SpriteRenderer*>(target)->SetColor(color);
            break;
        case RendererMode::Mesh:
            static_cast<engine::Renderer*>(target)->SetMaterialColor(ColorSetMode.MaterialType, color);
            break;
        case RendererMode::Image:
        case RendererMode::Text:
            static_cast<engine::ui::Graphic*>(target)->SetColor(color);
            break;
        case RendererMode::CanvasGroup:
            // Both group kinds carry only an alpha: red, green and blue are dropped here, and
            // GetColorValue reports them as 1.
            static_cast<engine::ui::CanvasGroup*>(target)->SetAlpha(color.a);
            break;
        case RendererMode::SpriteGroup:
            static_cast<SpriteGroup*>(target)->alpha(color.a);
            break;
        default:
            break;
    }
}

Color Tool_Tween::GetColorValue() const {
    engine::Component* target = colorTarget_.Get();
    if (target == nullptr)
        return NoColor;
    switch (MyRendererMode) {
        case RendererMode::Sprite:
            return static_cast<engine::SpriteRenderer*>(target)->GetColor();
        case RendererMode::Mesh:
            // A material that yields no colour for the configured type reads as NoColor.
            return static_cast<engine::Renderer*>(target)
                ->MaterialColor(ColorSetMode.MaterialType)
                .value_or(NoColor);
        case RendererMode::Image:
        case RendererMode::Text:
            return static_cast<engine::ui::Graphic*>(target)->GetColor();
        case RendererMode::CanvasGroup:
            return {1, 1, 1, static_cast<engine::ui::CanvasGroup*>(target)->Alpha()};
        case RendererMode::SpriteGroup:
            return {1, 1, 1, static_cast<SpriteGroup*>(target)->alpha()};
        default:
            return NoColor;
    }
}

void Tool_Tween::ResetForAuthoring() {
    CheckRendererMode();
    const Color neutral =
        MyRendererMode == RendererMode::Mesh ? Color{0.5f, 0.5f, 0.5f, 0.5f} : Color::White();
    ColorSetMode.Form = neutral;
    ColorSetMode.To = neutral;
}

// ---- enabling ----

void Tool_Tween::_Reset() {
    ++tweenSetRun_;
    engine::TweenScript::Stop(GetGameObject());
    StartValueSet();
    StartTweenSet();
}

void Tool_Tween::StartValueSet() {
    engine::Transform& transform = GetTransform();
    switch (RestStartValue) {
        case RestStart::TweenForm:
            if (ColorFlag)
                ColorValueSet(ColorSetMode.Form);
            // With UseRatio, Form is a factor per axis: Form (0.5, 1, 1) on a captured scale of
            // (2, 2, 2) starts at (1, 2, 2).
            if (ScaleFlag)
                transform.SetLocalScale(ScaleSetMode.UseRatio
                                            ? Vector3::Scale(ScaleSetMode.Form, OriginalScale)
                                            : ScaleSetMode.Form);
            if (RotationFlag)
                SetEulerAngles(RotationSetMode.Form, RotationSetMode.islocal);
            break;
        case RestStart::OriginalValue:
            if (ColorFlag)
                ColorValueSet(OriginalColor);
            if (ScaleFlag)
                transform.SetLocalScale(OriginalScale);
            if (RotationFlag)
                SetEulerAngles(OriginalRotate, RotationSetMode.islocal);
            break;
        default:
            break;
    }
    // Position has its own rest setting, so it can stay where it is while the other tracks are put
    // back, or the reverse.
    if (!MoveFlag)
        return;
    if (RestStartValue_Move == RestStart::TweenForm)
        SetPosition(MoveSetMode.Form, MoveSetMode.islocal);
    else if (RestStartValue_Move == RestStart::OriginalValue)
        SetPosition(OriginalPos, MoveSetMode.islocal);
}

void Tool_Tween::StartTweenSet() {
    const uint64_t run = tweenSetRun_;
    engine::Routines::Start({Lifetime(), this}, [this, run]() -> engine::Task<> {
        if (DelayTime > 0.0f)
            co_await engine::DelaySeconds(DelayTime);
        else
            co_await engine::EndOfFrame();
        // Example: the first enabling starts run 1, disabling makes the number 2 and enabling
        // again 3. The first routine still holds 1 and leaves, so only the routine of run 3 starts
        // the tracks.
        if (run != tweenSetRun_)
            co_return;  // enabled again or disabled meanwhile
        // Flags and records are read after the wait, so settings changed during the delay still
        // count.
        if (MoveFlag)
            MoveSet();
        if (RotationFlag)
            RotationSet();
        if (ScaleFlag)
            ScaleSet();
        if (ColorFlag)
            ColorSet();
    });
}

// ---- restarts ----

void Tool_Tween::MoveSet() {
    Stop("Move");
    // Clearing the end flag arms the second stage again; left set from an earlier run, it would
    // make the first stage's end complete the whole track.
    Move2End = false;
    MoveSet(MoveSetMode);
}

void Tool_Tween::RotationSet() {
    Rotation2End = false;
    Stop("Rotate");
    RotationSet(RotationSetMode);
}

void Tool_Tween::ScaleSet() {
    Scale2End = false;
    Stop("Scale");
    ScaleSet(ScaleSetMode);
}

void Tool_Tween::ColorSet() {
    Stop("Color");
    Color2End = false;
    ColorSet(ColorSetMode);
}

// A callback still waiting in the slot is replaced without being run. The new one stays through a
// second stage, since the slot is emptied only when the track completes.
void Tool_Tween::MoveSet(Callback callback) {
    CompleteAction_Move = std::move(callback);
    MoveSet();
}

void Tool_Tween::RotationSet(Callback callback) {
    CompleteAction_Rotation = std::move(callback);
    RotationSet();
}

void Tool_Tween::ScaleSet(Callback callback) {
    CompleteAction_Scale = std::move(callback);
    ScaleSet();
}

void Tool_Tween::ColorSet(Callback callback) {
    CompleteAction_Color = std::move(callback);
    ColorSet();
}

// ---- track ends and completion ----

void Tool_Tween::Moveoncomplete() {
    if (MoveFlag2 && !Move2End) {
        // Set before the delay call because with DelayTime2 at 0 the second stage starts inside
        // that call. Its own end then finds the flag set and goes on to TweenComplete.
        Move2End = true;
        DelayCallback(DelayTime2, [this] { MoveSet(MoveSetMode2); });
        return;
    }
    TweenComplete(MoveTrack);
}

void Tool_Tween::Rotationoncomplete() {
    if (RotationFlag2 && !Rotation2End) {
        Rotation2End = true;
        DelayCallback(DelayTime2, [this] { RotationSet(RotationSetMode2); });
        return;
    }
    TweenComplete(RotationTrack);
}

void Tool_Tween::Scaleoncomplete() {
    if (ScaleFlag2 && !Scale2End) {
        Scale2End = true;
        DelayCallback(DelayTime2, [this] { ScaleSet(ScaleSetMode2); });
        return;
    }
    TweenComplete(ScaleTrack);
}

void Tool_Tween::Coloroncomplete() {
    if (ColorFlag2 && !Color2End) {
        Color2End = true;
        DelayCallback(DelayTime2, [this] { ColorSet(ColorSetMode2); });
        return;
    }
    TweenComplete(ColorTrack);
}

// Close and event settings come from the first-stage record even when a second stage ran last;
// those in the second record are not consulted here.
void Tool_Tween::TweenComplete(int track) {
    bool close = false;
    bool event = false;
    Callback* slot = nullptr;
    switch (track) {
        case MoveTrack:
            close = MoveSetMode.CompleteColse;
            event = MoveSetMode.CompleteEvent;
            slot = &CompleteAction_Move;
            break;
        case RotationTrack:
            close = RotationSetMode.CompleteColse;
            event = RotationSetMode.CompleteEvent;
            slot = &CompleteAction_Rotation;
            break;
        case ScaleTrack:
            close = ScaleSetMode.CompleteColse;
            event = ScaleSetMode.CompleteEvent;
            slot = &CompleteAction_Scale;
            break;
        case ColorTrack:
            close = ColorSetMode.CompleteColse;
            event = ColorSetMode.CompleteEvent;
            slot = &CompleteAction_Color;
            break;
        default:
            return;
    }
    if (close)
        GetGameObject().SetActive(false);
    if (event)
        CompleteEvent.Invoke();
    // Runs last, so a callback that activates the object again is not undone by the close above.
    RunOnce(*slot);
}

// Unlike TweenComplete, this runs the callbacks while the object has not yet been deactivated by
// this method, and it leaves the move and rotation slots untouched.
void Tool_Tween::CompleteClose() {
    RunOnce(CompleteAction_Color);
    RunOnce(CompleteAction_Scale);
    GetGameObject().SetActive(false);
}

// A delay of zero or less runs the callback before this method returns; a positive one leaves it
// to a timer that is lost if the component is disabled first.
void Tool_Tween::DelayCallback(float delay, Callback callback) {
    if (!callback)
        return;
    if (delay > 0.0f) {
        After(delay, std::move(callback));
        return;
    }
    callback();
}

// ---- timers ----

engine::Tween Tool_Tween::After(float seconds, Callback action) {
    // The tween serves purely as a clock: no setter receives its value, and only the completion
    // matters.
    return engine::Tween::Value<float>(0.0f, 1.0f, seconds, nullptr)
        .SetEase(engine::Ease::Linear)
        .SetTarget(this, Lifetime())
        .OnComplete(std::move(action));
}

void Tool_Tween::InvokeRepeating(Repeat step, float rate) {
    // One timer per step: a restart replaces the running one instead of doubling its steps.
    repeats_[static_cast<size_t>(step)].Kill();
    // The first step runs at once and the timer covers the later ones: a rate of 0.5 gives steps
    // at 0, 0.5 and 1 second.
    RunRepeat(step);
    ScheduleRepeat(step, rate);
}

void Tool_Tween::ScheduleRepeat(Repeat step, float rate) {
    // The step's tween and its timer start together, so a step that lasts as long as the period
    // ends (and runs its track end) before the next step begins.
    repeats_[static_cast<size_t>(step)] = After(rate, [this, step, rate] {
        RunRepeat(step);
        ScheduleRepeat(step, rate);
    });
}

void Tool_Tween::RunRepeat(Repeat step) {
    // Indexed by Repeat, so the order must follow the enum, and each name must be registered in
    // RegisterMessages.
    static constexpr const char* Names[] = {"MoveAdd", "MoveBy", "RotateAdd", "RotateBy"};
    GetGameObject().SendMessage(Names[static_cast<size_t>(step)]);
}

// ---- helpers ----

void Tool_Tween::Stop(std::string_view name) {
    engine::TweenScript::Stop(GetGameObject(), name);
}

Vector3 Tool_Tween::Position(bool local) const {
    const engine::Transform& transform = GetTransform();
    return local ? transform.LocalPosition() : transform.Position();
}

void Tool_Tween::SetPosition(Vector3 position, bool local) {
    engine::Transform& transform = GetTransform();
    local ? transform.SetLocalPosition(position) : transform.SetPosition(position);
}

Vector3 Tool_Tween::EulerAngles(bool local) const {
    const engine::Transform& transform = GetTransform();
    return local ? transform.LocalEulerAngles() : transform.EulerAngles();
}

void Tool_Tween::SetEulerAngles(Vector3 angles, bool local) {
    engine::Transform& transform = GetTransform();
    local ? transform.SetLocalEulerAngles(angles) : transform.SetEulerAngles(angles);
}

// Draws points in the cube from -1 to 1 until one lies within the unit sphere, which keeps the
// spread even. (0.9, 0.9, 0) has a squared length of 1.62 and is drawn again; (0.5, 0.5, 0.5) has
// 0.75 and is returned. About half of the draws pass, so the loop is short on average but has no
// fixed limit.
Vector3 Tool_Tween::InsideUnitSphere() {
    for (;;) {
        Vector3 point{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                      engine::Random::Range(-1.0f, 1.0f)};
        if (point.SqrMagnitude() <= 1.0f)
            return point;
    }
}
