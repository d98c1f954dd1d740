#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/tween/TweenRendererMode.h"
#include "core/tween/TweenRestStart.h"
#include "core/tween/TweenSetColor.h"
#include "core/tween/TweenSetDef.h"
#include "core/tween/TweenSetScale.h"
#include "core/tween/TweenStyle.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/tween/ScriptLoopType.h"
#include "engine/tween/ScriptSpace.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

// Animates the position, rotation, scale and colour of its object on four tracks, each one named
// tween of the tween script ("Move", "Rotate", "Scale", "Color"; shakes are "Shake"). Each track is
// configured by a settings record; enabling the component applies the configured start values and,
// after DelayTime (or at the end of the frame), starts every enabled track. A track may chain one
// second stage after DelayTime2; when a track completes the component can deactivate the object,
// raise CompleteEvent and run the track's completion callback (once, then the slot is empty).
//
// Configure it inside a template builder or on an inactive object: the values it captures (scale,
// position, rotation, colour and the colour target) are taken when it wakes.
//
// The tween script reaches the component by the method names it is given ("Moveoncomplete",
// "ColorValueSet", "SlowShakeMove", ...). Repeating offsets, ping-pong legs and second-stage delays
// run on the component's own timers; they end when the component is disabled or destroyed.
class Tool_Tween : public engine::Behaviour {
public:
    using Style = TweenStyle;
    using RestStart = TweenRestStart;
    using RendererMode = TweenRendererMode;
    using Callback = std::function<void()>;

    // Track numbers of TweenComplete.
    static constexpr int MoveTrack = 0;
    static constexpr int RotationTrack = 1;
    static constexpr int ScaleTrack = 2;
    static constexpr int ColorTrack = 3;
    // What colour reads give without a colour target.
    static constexpr engine::Color NoColor{0.5f, 0.5f, 0.5f, 0.5f};

    Tool_Tween();

    // ---- settings (authored) and run-time state ----
    bool UseOnEnable = false;  // read by nothing
    float DelayTime = 0.0f;
    RestStart RestStartValue = RestStart::None;       // rotation, scale and colour
    RestStart RestStartValue_Move = RestStart::None;  // position
    RendererMode MyRendererMode = RendererMode::Sprite;
    bool InitialEnable = true;
    engine::Transform* Mytransform = nullptr;

    bool MoveFlag = false;
    TweenSetDef MoveSetMode;
    engine::ScriptSpace MySpace = engine::ScriptSpace::Self;
    engine::Vector3 ShakeOriginaPos;
    engine::Vector3 OriginalPos;

    bool RotationFlag = false;
    TweenSetDef RotationSetMode;
    engine::Vector3 ShakeOriginaRotate;
    engine::Vector3 OriginalRotate;

    bool ScaleFlag = false;
    TweenSetScale ScaleSetMode;
    engine::Vector3 OriginalScale;

    bool ColorFlag = false;
    TweenSetColor ColorSetMode;
    engine::Color OriginalColor{0, 0, 0, 0};

    engine::Event<> CompleteEvent;
    Callback CompleteAction_Move;
    Callback CompleteAction_Rotation;
    Callback CompleteAction_Scale;
    Callback CompleteAction_Color;

    float DelayTime2 = 0.0f;
    bool MoveFlag2 = false;
    bool Move2End = false;
    TweenSetDef MoveSetMode2;
    bool RotationFlag2 = false;
    bool Rotation2End = false;
    TweenSetDef RotationSetMode2;
    bool ScaleFlag2 = false;
    bool Scale2End = false;
    TweenSetScale ScaleSetMode2;
    bool ColorFlag2 = false;
    bool Color2End = false;
    TweenSetColor ColorSetMode2;

    // ---- restarts from the first-stage records (the callback forms fill the track's slot first) ----
    void MoveSet();
    void RotationSet();
    void ScaleSet();
    void ColorSet();
    void MoveSet(Callback callback);
    void RotationSet(Callback callback);
    void ScaleSet(Callback callback);
    void ColorSet(Callback callback);

    // ---- one run of the scale or colour track with explicit values ----
    void ScaleSet(Style ScaleMode, engine::Vector3 To_Scale, engine::Vector3 Form_Scale, float ScaleTime,
                  engine::ScriptLoopType ScaleLooptype, int ScaleEaseType);
    void ScaleSet(Style ScaleMode, engine::Vector3 To_Scale, engine::Vector3 Form_Scale, float ScaleTime,
                  engine::ScriptLoopType ScaleLooptype, int ScaleEaseType, Callback callback);
    void ColorSet(Style ColorMode, engine::Color To_Color, engine::Color Form_Color, float ColorTime,
                  engine::ScriptLoopType ColorLooptype, int ColorEaseType);
    void ColorSet(Style ColorMode, engine::Color To_Color, engine::Color Form_Color, float ColorTime,
                  engine::ScriptLoopType ColorLooptype, int ColorEaseType, Callback callback);

    // ---- colour access through the detected target ----
    void ColorValueSet(engine::Color color);
    engine::Color GetColorValue() const;

    // The enabling sequence (also run on each enabling).
    void _Reset();
    // For template builders, as when the component is first added while authoring: detects the
    // colour target and sets the colour record's Form and To to the target's neutral colour.
    void ResetForAuthoring();

    // ---- one-shots: each stops its track's tween first and completes through the track's end ----
    void MoveTo(engine::Vector3 moveTo, float moveTime);
    void MoveTo(engine::Vector3 moveTo, float moveTime, int EaseType);
    void MoveTo(engine::Vector3 moveTo, float moveTime, Callback callback);
    void MoveTo(engine::Vector3 moveTo, float moveTime, int EaseType, Callback callback);
    // With `iscurve` the move bends through a point 30 % along x, level in y and halfway along z.
    void MoveTo_orienttopath(engine::Vector3 moveTo, float MoveTime, bool iscurve);
    void MoveTo_orienttopath(engine::Vector3 moveTo, float MoveTime, bool iscurve, Callback callback);
    void RotateTo(engine::Vector3 To_Rotation, float RotationTime);
    void RotateTo(engine::Vector3 To_Rotation, float RotationTime, int EaseType);
    void RotateTo(engine::Vector3 To_Rotation, float RotationTime, Callback callback);
    void RotateTo(engine::Vector3 To_Rotation, float RotationTime, int EaseType, Callback callback);
    // To `To_Scale` itself when `Scale_isValue`, else to `To_Scale` times the captured scale.
    void ScaleTo(bool Scale_isValue, engine::Vector3 To_Scale, float ScaleTime);
    void ScaleTo(bool Scale_isValue, engine::Vector3 To_Scale, float ScaleTime, int EaseType);
    void ScaleTo(bool Scale_isValue, engine::Vector3 To_Scale, float ScaleTime, Callback callback);
    void ScaleTo(bool Scale_isValue, engine::Vector3 To_Scale, float ScaleTime, int EaseType,
                 Callback callback);
    // To the captured scale times `To_Scale`.
    void ScaleTo(float To_Scale, float ScaleTime);
    void ScaleTo(float To_Scale, float ScaleTime, int EaseType);
    void ScaleTo(float To_Scale, float ScaleTime, Callback callback);
    void ScaleTo(float To_Scale, float ScaleTime, int EaseType, Callback callback);
    // Shrinks to nothing, then runs the colour and scale callbacks and deactivates the object.
    // Does nothing (and keeps no callback) on an inactive object.
    void ScaleOut(float ScaleTime, int EaseType);
    void ScaleOut(float ScaleTime, int EaseType, Callback callback);
    void ColorTo(engine::Color To_Color, float ColorTime);
    void ColorTo(engine::Color To_Color, float ColorTime, Callback callback);
    // Only the alpha changes.
    void ColorTo(float a, float ColorTime);
    void ColorTo(float a, float ColorTime, Callback callback);
    // Fades the alpha to 0, then as ScaleOut.
    void ColorOut(float ColorTime);
    void ColorOut(float ColorTime, Callback callback);
    // Legs to `To_Color` and back every `ColorTime` seconds; the colour track completes after
    // ColorSetMode.PingPongCount legs.
    void ColorPingPong(engine::Color From_Color, engine::Color To_Color, float ColorTime);
    void ColorPingPong(engine::Color To_Color, float ColorTime);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The explicit values of one scale run.
    struct ScaleRun {
        Style mode;
        engine::Vector3 to;
        engine::Vector3 form;
        float time;
        engine::ScriptLoopType looptype;
        int easeType;
        bool useRatio;
        int pingPongCount;
        engine::Vector3 value;  // added or shaken amount
    };
    // The repeated steps of a repeating offset.
    enum class Repeat { MoveAdd, MoveBy, RotateAdd, RotateBy, Count };

    void RegisterMessages();
    void SetOriginalValue();
    void CheckRendererMode();
    void StartValueSet();
    void StartTweenSet();

    // Track styles.
    void MoveSet(TweenSetDef& record);
    void RotationSet(TweenSetDef& record);
    void ScaleSet(TweenSetScale& record);
    void ColorSet(TweenSetColor& record);
    void RunScaleStyles(const ScaleRun& run, engine::Vector3* keepRestInto, bool explicitRun);
    void StartColorTween(engine::Color from, engine::Color to, float time, engine::ScriptLoopType looptype,
                         int easeType);
    void MoveAdd();
    void MoveBy();
    void RotateAdd();
    void RotateBy();
    void SlowShakeMove();
    void SlowShakeRotate();
    void ScalePingPong(engine::Vector3 from, engine::Vector3 to, float time, int ease);
    void ScaleLeg(int leg, engine::Vector3 from, engine::Vector3 to, float time, int ease);
    void ColorLeg(int leg, engine::Color from, engine::Color to, float time);

    // Track ends and completion.
    void Moveoncomplete();
    void Rotationoncomplete();
    void Scaleoncomplete();
    void Coloroncomplete();
    void CompleteClose();
    void TweenComplete(int track);
    void DelayCallback(float delay, Callback callback);

    // One-shot bodies.
    void StartMoveTo(engine::Vector3 moveTo, float moveTime, int easeType);
    void StartRotateTo(engine::Vector3 rotation, float time, int easeType);
    void StartScaleTo(engine::Vector3 scale, float time, int easeType);
    void StartColorTo(engine::Color to, float time);
    void StartColorToAlpha(float alpha, float time);

    // Timers of the component: they end when it is disabled or destroyed, not when its object's
    // tweens are stopped.
    engine::Tween After(float seconds, Callback action);
    void InvokeRepeating(Repeat step, float rate);
    void ScheduleRepeat(Repeat step, float rate);
    void RunRepeat(Repeat step);

    void Stop(std::string_view name);
    engine::Vector3 Position(bool local) const;
    void SetPosition(engine::Vector3 position, bool local);
    engine::Vector3 EulerAngles(bool local) const;
    void SetEulerAngles(engine::Vector3 angles, bool local);
    static engine::Vector3 InsideUnitSphere();

    engine::ObjRef<engine::Component> colorTarget_;
    std::array<engine::Tween, static_cast<size_t>(Repeat::Count)> repeats_;
    uint64_t tweenSetRun_ = 0;  // a start routine runs only while this stays its number
};
