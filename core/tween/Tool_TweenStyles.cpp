// The track styles of Tool_Tween: how each settings record becomes tween script requests.
#include <utility>

#include "core/tween/Tool_Tween.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Hashtable.h"
#include "engine/tween/TweenScript.h"

using engine::Color;
using engine::Hashtable;
using engine::ScriptLoopType;
using engine::TweenScript;
using engine::Vector3;

namespace {

// Requests carry the loop type as a plain int, so renumbering the enum changes what the receiver
// of a request reads.
int Number(ScriptLoopType looptype) {
    return static_cast<int>(looptype);
}

}  // namespace

// ---- position ----

void Tool_Tween::MoveSet(TweenSetDef& r) {
    // MySpace is refreshed for every style, though only the Addition and By request below reads
    // it. The record's own islocal decides here, while MoveAdd later sets it again from
    // MoveSetMode.
    MySpace = r.islocal ? engine::ScriptSpace::Self : engine::ScriptSpace::World;
    engine::GameObject& object = GetGameObject();
    switch (r.Mode) {
        case Style::Addition:
        case Style::By:
            // A single run or a ping-pong is left to the tween script through "looptype". Loop
            // takes the other branch, where a repeating call with period r.Time issues a fresh
            // relative move each time, so no loop type is sent.
            if (r.Looptype == ScriptLoopType::None || r.Looptype == ScriptLoopType::PingPong) {
                Hashtable request{{"name", "Move"},
                                  {"amount", r.Value},
                                  {"looptype", Number(r.Looptype)},
                                  {"easetype", r.EaseType},
                                  {"time", r.Time},
                                  {"space", static_cast<int>(MySpace)},
                                  {"oncomplete", "Moveoncomplete"}};
                r.Mode == Style::Addition ? TweenScript::MoveAdd(object, request)
                                          : TweenScript::MoveBy(object, request);
            } else if (r.Looptype == ScriptLoopType::Loop) {
                InvokeRepeating(r.Mode == Style::Addition ? Repeat::MoveAdd : Repeat::MoveBy, r.Time);
            }
            break;
        case Style::FormTo:
            // FormTo first jumps to its start and then shares the code of To. The mode is still
            // FormTo there, so both tests on Style::Form fail and the result is a MoveTo towards
            // r.To.
            SetPosition(r.Form, r.islocal);
            [[fallthrough]];
        case Style::To:
        case Style::Form: {
            // Form sends r.Form to MoveFrom and leaves the object's present position as the end of
            // the move; r.To is not used.
            Hashtable request{{"name", "Move"},
                              {"position", r.Mode == Style::Form ? r.Form : r.To},
                              {"looptype", Number(r.Looptype)},
                              {"easetype", r.EaseType},
                              {"time", r.Time},
                              {"islocal", r.islocal},
                              {"oncomplete", "Moveoncomplete"}};
            r.Mode == Style::Form ? TweenScript::MoveFrom(object, request)
                                  : TweenScript::MoveTo(object, request);
            break;
        }
        case Style::Shake:
            TweenScript::ShakePosition(object, {{"name", "Shake"},
                                                {"amount", r.Value},
                                                {"looptype", Number(r.Looptype)},
                                                {"time", r.Time},
                                                {"oncomplete", "Moveoncomplete"}});
            break;
        case Style::SlowShake:
            // The centre is saved once, before the first hop, in the same space the hops use. If
            // SlowShakeMove read the position itself, each hop would start from the last random
            // target and the object would wander off.
            ShakeOriginaPos = Position(r.islocal);
            SlowShakeMove();
            break;
        default:
            break;
    }
}

void Tool_Tween::MoveAdd() {
    Stop("Move");
    // The settings are read from MoveSetMode at each call, so a change made between repeats takes
    // effect at the next one. As the amount is relative, completed steps add up: (1, 0, 0) run
    // three times to its end moves the object 3 units.
    MySpace = MoveSetMode.islocal ? engine::ScriptSpace::Self : engine::ScriptSpace::World;
    TweenScript::MoveAdd(GetGameObject(), {{"name", "Move"},
                                           {"amount", MoveSetMode.Value},
                                           {"easetype", MoveSetMode.EaseType},
                                           {"time", MoveSetMode.Time},
                                           {"space", static_cast<int>(MySpace)},
                                           {"oncomplete", "Moveoncomplete"}});
}

void Tool_Tween::MoveBy() {
    Stop("Move");
    TweenScript::MoveBy(GetGameObject(), {{"name", "Move"},
                                          {"amount", MoveSetMode.Value},
                                          {"easetype", MoveSetMode.EaseType},
                                          {"time", MoveSetMode.Time},
                                          {"oncomplete", "Moveoncomplete"}});
}

void Tool_Tween::SlowShakeMove() {
    Stop("Move");
    // The random point has components between -1 and 1, so Value is the largest offset per axis. A
    // Value of (2, 0, 1) and a sample of (0.5, -0.3, -0.4) give an offset of (1, 0, -0.4); an axis
    // set to 0 never moves.
    const Vector3 target = ShakeOriginaPos + Vector3::Scale(MoveSetMode.Value, InsideUnitSphere());
    // Any loop type but None makes the shake endless: each hop names this method as its end
    // handler and so starts the next, and Moveoncomplete is not asked for. Setting Looptype to
    // None during a hop still allows one more, which then ends in Moveoncomplete.
    const bool endless = MoveSetMode.Looptype != ScriptLoopType::None;
    TweenScript::MoveTo(GetGameObject(), {{"name", "Move"},
                                          {"position", target},
                                          {"easetype", MoveSetMode.EaseType},
                                          {"time", MoveSetMode.Time},
                                          {"islocal", MoveSetMode.islocal},
                                          {"oncomplete", endless ? "SlowShakeMove" : "Moveoncomplete"}});
}

// ---- rotation ----

void Tool_Tween::RotationSet(TweenSetDef& r) {
    engine::GameObject& object = GetGameObject();
    switch (r.Mode) {
        case Style::Addition:
        case Style::By:
            // The same split as in MoveSet: the script handles None and PingPong, while Loop
            // becomes a repeating relative turn every r.Time seconds. No space is passed for
            // rotations.
            if (r.Looptype == ScriptLoopType::None || r.Looptype == ScriptLoopType::PingPong) {
                Hashtable request{
                    {"name", "Rotate"},       {"amount", r.Value}, {"looptype", Number(r.Looptype)},
                    {"easetype", r.EaseType}, {"time", r.Time},    {"oncomplete", "Rotationoncomplete"}};
                r.Mode == Style::Addition ? TweenScript::RotateAdd(object, request)
                                          : TweenScript::RotateBy(object, request);
            } else if (r.Looptype == ScriptLoopType::Loop) {
                InvokeRepeating(r.Mode == Style::Addition ? Repeat::RotateAdd : Repeat::RotateBy, r.Time);
            }
            break;
        case Style::FormTo:
            // The start angles are applied at once; the shared block then turns from them towards
            // r.To, since only Style::Form selects r.Form and RotateFrom.
            SetEulerAngles(r.Form, r.islocal);
            [[fallthrough]];
        case Style::To:
        case Style::Form: {
            Hashtable request{{"name", "Rotate"},
                              {"rotation", r.Mode == Style::Form ? r.Form : r.To},
                              {"looptype", Number(r.Looptype)},
                              {"easetype", r.EaseType},
                              {"time", r.Time},
                              {"islocal", r.islocal},
                              {"oncomplete", "Rotationoncomplete"}};
            r.Mode == Style::Form ? TweenScript::RotateFrom(object, request)
                                  : TweenScript::RotateTo(object, request);
            break;
        }
        case Style::Shake:
            TweenScript::ShakeRotation(object, {{"name", "Shake"},
                                                {"amount", r.Value},
                                                {"looptype", Number(r.Looptype)},
                                                {"time", r.Time},
                                                {"oncomplete", "Rotationoncomplete"}});
            break;
        case Style::SlowShake:
            // The rest angles must be saved before the first turn, because every later target is
            // an offset from them.
            ShakeOriginaRotate = EulerAngles(r.islocal);
            SlowShakeRotate();
            break;
        default:
            break;
    }
}

void Tool_Tween::RotateAdd() {
    Stop("Rotate");
    TweenScript::RotateAdd(GetGameObject(), {{"name", "Rotate"},
                                             {"amount", RotationSetMode.Value},
                                             {"easetype", RotationSetMode.EaseType},
                                             {"time", RotationSetMode.Time},
                                             {"oncomplete", "Rotationoncomplete"}});
}

void Tool_Tween::RotateBy() {
    Stop("Rotate");
    TweenScript::RotateBy(GetGameObject(), {{"name", "Rotate"},
                                            {"amount", RotationSetMode.Value},
                                            {"easetype", RotationSetMode.EaseType},
                                            {"time", RotationSetMode.Time},
                                            {"oncomplete", "Rotationoncomplete"}});
}

void Tool_Tween::SlowShakeRotate() {
    Stop("Rotate");
    const Vector3 target = ShakeOriginaRotate + Vector3::Scale(RotationSetMode.Value, InsideUnitSphere());
    const bool endless = RotationSetMode.Looptype != ScriptLoopType::None;
    // Endless turns vary in length, between half and the whole of Time: with a Time of 2 each
    // takes 1 to 2 seconds. A single turn uses Time exactly.
    const float time =
        endless ? RotationSetMode.Time * engine::Random::Range(0.5f, 1.0f) : RotationSetMode.Time;
    TweenScript::RotateTo(GetGameObject(),
                          {{"name", "Rotate"},
                           {"rotation", target},
                           {"easetype", RotationSetMode.EaseType},
                           {"time", time},
                           {"islocal", RotationSetMode.islocal},
                           {"oncomplete", endless ? "SlowShakeRotate" : "Rotationoncomplete"}});
}

// ---- scale ----

void Tool_Tween::ScaleSet(TweenSetScale& r) {
    // The record's values are copied into the run, so writing the rest scale back to r.To cannot
    // alter the run in progress. The pointer is used only during this call and is not kept by the
    // later legs.
    RunScaleStyles(
        {r.Mode, r.To, r.Form, r.Time, r.Looptype, r.EaseType, r.UseRatio, r.PingPongCount, r.Value}, &r.To,
        false);
}

void Tool_Tween::ScaleSet(Style ScaleMode, Vector3 To_Scale, Vector3 Form_Scale, float ScaleTime,
                          ScriptLoopType ScaleLooptype, int ScaleEaseType) {
    Scale2End = false;
    // An explicit run clears its Scale track before the style is looked at, so a style that starts
    // nothing still ends the tween that was running.
    Stop("Scale");
    RunScaleStyles({ScaleMode, To_Scale, Form_Scale, ScaleTime, ScaleLooptype, ScaleEaseType,
                    ScaleSetMode.UseRatio, ScaleSetMode.PingPongCount, ScaleSetMode.Value},
                   nullptr, true);
}

void Tool_Tween::ScaleSet(Style ScaleMode, Vector3 To_Scale, Vector3 Form_Scale, float ScaleTime,
                          ScriptLoopType ScaleLooptype, int ScaleEaseType, Callback callback) {
    CompleteAction_Scale = std::move(callback);
    ScaleSet(ScaleMode, To_Scale, Form_Scale, ScaleTime, ScaleLooptype, ScaleEaseType);
}

// A record run takes ratio, ping-pong count and amount from its record and may keep the rest scale
// of a Form ping-pong as the record's target; an explicit run takes them from ScaleSetMode.
void Tool_Tween::RunScaleStyles(const ScaleRun& run, Vector3* keepRestInto, bool explicitRun) {
    const bool ratio = run.useRatio;
    // With a ratio, vectors are factors on OriginalScale: an original of (2, 2, 2) and a target of
    // (1.5, 1, 1) give (3, 2, 2). Without one they are used as they stand.
    const Vector3 to = ratio ? Vector3::Scale(run.to, OriginalScale) : run.to;
    const Vector3 form = ratio ? Vector3::Scale(run.form, OriginalScale) : run.form;
    const Vector3 shake = ratio ? Vector3::Scale(run.value, OriginalScale) : run.value;
    // A count of 0 or 1 means an ordinary tween that follows the loop type. From 2 upwards the To,
    // Form and FormTo styles run counted legs instead, and the loop type is ignored.
    const bool pingPong = run.pingPongCount >= 2;
    engine::GameObject& object = GetGameObject();
    engine::Transform& transform = GetTransform();
    auto scaleTo = [&](Vector3 scale, bool from) {
        Hashtable request{{"name", "Scale"},          {"scale", scale},   {"looptype", Number(run.looptype)},
                          {"easetype", run.easeType}, {"time", run.time}, {"oncomplete", "Scaleoncomplete"}};
        from ? TweenScript::ScaleFrom(object, request) : TweenScript::ScaleTo(object, request);
    };
    switch (run.mode) {
        case Style::Addition:
        case Style::By: {
            Hashtable request{
                {"name", "Scale"},          {"amount", run.value}, {"looptype", Number(run.looptype)},
                {"easetype", run.easeType}, {"time", run.time},    {"oncomplete", "Scaleoncomplete"}};
            // With a ratio, By adds like Addition; without, it multiplies.
            run.mode == Style::By && !ratio ? TweenScript::ScaleBy(object, request)
                                            : TweenScript::ScaleAdd(object, request);
            break;
        }
        case Style::To:
            // The legs return to the local scale the object has at this moment, not to
            // OriginalScale.
            if (pingPong)
                ScalePingPong(transform.LocalScale(), to, run.time, run.easeType);
            else
                scaleTo(to, false);
            break;
        case Style::Form:
            if (pingPong) {
                // The rest scale has to be read before the next line overwrites it, as it is the
                // target of the even legs.
                const Vector3 rest = transform.LocalScale();
                transform.SetLocalScale(form);
                // The rest scale is an absolute size, so it is kept only when the record is not
                // read as ratios. Otherwise a rest of (2, 2, 2) with an equal OriginalScale would
                // be multiplied to (4, 4, 4) on the next run.
                if (!ratio && keepRestInto != nullptr)
                    *keepRestInto = rest;
                ScalePingPong(form, rest, run.time, run.easeType);
            } else {
                scaleTo(form, true);
            }
            break;
        case Style::FormTo:
            transform.SetLocalScale(form);
            if (pingPong)
                ScalePingPong(form, to, run.time, run.easeType);
            else
                scaleTo(to, false);
            break;
        case Style::SlowShake:
            // An explicit run starts nothing for SlowShake, while a record run falls through and
            // plays it as an ordinary Shake.
            if (explicitRun)
                break;
            [[fallthrough]];
        case Style::Shake:
            TweenScript::ShakeScale(object, {{"name", "Shake"},
                                             {"amount", shake},
                                             {"looptype", Number(run.looptype)},
                                             {"time", run.time},
                                             {"oncomplete", "Scaleoncomplete"}});
            break;
        default:
            break;
    }
}

void Tool_Tween::ScalePingPong(Vector3 from, Vector3 to, float time, int ease) {
    // The track is stopped once, here; the legs that follow do not stop it again.
    Stop("Scale");
    ScaleLeg(0, from, to, time, ease);
}

void Tool_Tween::ScaleLeg(int leg, Vector3 from, Vector3 to, float time, int ease) {
    // The count is read from ScaleSetMode before every leg, so changing it during a run lengthens
    // or shortens that run. If it is 0 at the first leg, the track completes at once without a
    // tween.
    if (leg >= ScaleSetMode.PingPongCount) {
        TweenComplete(ScaleTrack);
        return;
    }
    // Even legs go to the target and odd legs back: a count of 3 runs to, from, to and ends at the
    // target, a count of 2 ends back at the start. No end handler is requested, because the track
    // must complete once after the last leg and not after each.
    TweenScript::ScaleTo(
        GetGameObject(),
        {{"name", "Scale"}, {"scale", leg % 2 == 0 ? to : from}, {"time", time}, {"easetype", ease}});
    // A timer of the leg's own length starts the next one, so 4 legs of 0.5 seconds complete after
    // about 2 seconds. The lambda holds a bare this pointer, so it must not run once this object
    // is gone.
    After(time, [this, leg, from, to, time, ease] { ScaleLeg(leg + 1, from, to, time, ease); });
}

// ---- colour ----

void Tool_Tween::StartColorTween(Color from, Color to, float time, ScriptLoopType looptype, int easeType) {
    // This helper does not stop the Color track; the explicit ColorSet does so before calling it.
    TweenScript::ValueTo(GetGameObject(), {{"name", "Color"},
                                           {"from", from},
                                           {"to", to},
                                           {"looptype", Number(looptype)},
                                           {"easetype", easeType},
                                           {"time", time},
                                           {"onupdate", "ColorValueSet"},
                                           {"oncomplete", "Coloroncomplete"}});
}

void Tool_Tween::ColorSet(TweenSetColor& r) {
    const bool pingPong = r.PingPongCount >= 2;
    switch (r.Mode) {
        case Style::Addition:
        case Style::By:
            // Record runs of Addition, By and To first put OriginalColor back, so replaying a
            // record begins from the same colour whatever an earlier tween left behind. Addition
            // and By then run once to r.To, whatever loop type the record holds.
            ColorValueSet(OriginalColor);
            StartColorTween(GetColorValue(), r.To, r.Time, ScriptLoopType::None, r.EaseType);
            break;
        case Style::To: {
            ColorValueSet(OriginalColor);
            const Color now = GetColorValue();
            if (pingPong)
                ColorPingPong(now, r.To, r.Time);
            else
                StartColorTween(now, r.To, r.Time, r.Looptype, r.EaseType);
            break;
        }
        case Style::Form:
        case Style::FormTo: {
            // The start colour is shown immediately, before any tween updates. Form then ends at
            // OriginalColor, FormTo at r.To.
            ColorValueSet(r.Form);
            const Color to = r.Mode == Style::Form ? OriginalColor : r.To;
            if (pingPong)
                ColorPingPong(r.Form, to, r.Time);
            else
                StartColorTween(r.Form, to, r.Time, r.Looptype, r.EaseType);
            break;
        }
        default:
            break;
    }
}

void Tool_Tween::ColorSet(Style ColorMode, Color To_Color, Color Form_Color, float ColorTime,
                          ScriptLoopType ColorLooptype, int ColorEaseType) {
    Color2End = false;
    Stop("Color");
    // The colour is read after the stop and serves as the start for To and the end for Form.
    // Explicit runs thus work from the colour now shown, where record runs use OriginalColor.
    const Color now = GetColorValue();
    const bool pingPong = ColorSetMode.PingPongCount >= 2;
    Color from = now;
    Color to = To_Color;
    switch (ColorMode) {
        case Style::Addition:
        case Style::By:
            // These two return before the ping-pong test, so they make one pass even when
            // PingPongCount is 2 or more.
            StartColorTween(now, To_Color, ColorTime, ScriptLoopType::None, ColorEaseType);
            return;
        case Style::To:
            break;
        case Style::Form:
            from = Form_Color;
            to = now;
            break;
        case Style::FormTo:
            from = Form_Color;
            break;
        default:
            // An unsupported style starts no tween, but the Color track has already been stopped
            // by then.
            return;
    }
    if (pingPong)
        ColorPingPong(from, to, ColorTime);
    else
        StartColorTween(from, to, ColorTime, ColorLooptype, ColorEaseType);
}

void Tool_Tween::ColorSet(Style ColorMode, Color To_Color, Color Form_Color, float ColorTime,
                          ScriptLoopType ColorLooptype, int ColorEaseType, Callback callback) {
    CompleteAction_Color = std::move(callback);
    ColorSet(ColorMode, To_Color, Form_Color, ColorTime, ColorLooptype, ColorEaseType);
}

void Tool_Tween::ColorPingPong(Color From_Color, Color To_Color, float ColorTime) {
    Stop("Color");
    ColorLeg(0, From_Color, To_Color, ColorTime);
}

void Tool_Tween::ColorPingPong(Color To_Color, float ColorTime) {
    // Without a start colour, odd legs go back to OriginalColor rather than to the colour shown at
    // the time of the call.
    ColorPingPong(OriginalColor, To_Color, ColorTime);
}

void Tool_Tween::ColorLeg(int leg, Color from, Color to, float time) {
    // As with scale, the count is read again before each leg, and a count of 0 completes the track
    // without a tween.
    if (leg >= ColorSetMode.PingPongCount) {
        TweenComplete(ColorTrack);
        return;
    }
    // Each leg starts from the colour actually shown, so there is no jump if the timer fires
    // before the previous leg has applied its last value. The from argument serves only as the
    // target of odd legs. No ease is sent, which leaves the choice to the script's default.
    TweenScript::ValueTo(GetGameObject(), {{"name", "Color"},
                                           {"from", GetColorValue()},
                                           {"to", leg % 2 == 0 ? to : from},
                                           {"time", time},
                                           {"onupdate", "ColorValueSet"}});
    // The colours and time are captured by value, so later changes to the settings record do not
    // reach the remaining legs; only the leg count is read live.
    After(time, [this, leg, from, to, time] { ColorLeg(leg + 1, from, to, time); });
}
