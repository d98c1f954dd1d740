// The one-shot operations of Tool_Tween: one request on a track, finished through the track's end.
#include <utility>
#include <vector>

#include "core/tween/Tool_Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Hashtable.h"
#include "engine/tween/ScriptEase.h"
#include "engine/tween/TweenScript.h"

using engine::Color;
using engine::ScriptEase;
using engine::TweenScript;
using engine::Vector3;

// ---- move ----

void Tool_Tween::StartMoveTo(Vector3 moveTo, float moveTime, int easeType) {
    // The string passed to Stop has to equal the "name" in the request below, because nothing else
    // ties the two together. Stop also has to come first: issued after the request, it would name
    // the tween that had just been started.
    Stop("Move");
    // The end handler is given as a string, so renaming Moveoncomplete still compiles while this
    // request goes on asking for the old name. Whether moveTo is read as a local or a world
    // position comes from MoveSetMode.islocal, even when the caller supplies its own time and
    // ease.
    TweenScript::MoveTo(GetGameObject(), {{"name", "Move"},
                                          {"position", moveTo},
                                          {"islocal", MoveSetMode.islocal},
                                          {"time", moveTime},
                                          {"easetype", easeType},
                                          {"oncomplete", "Moveoncomplete"}});
}

void Tool_Tween::MoveTo(Vector3 moveTo, float moveTime) {
    StartMoveTo(moveTo, moveTime, MoveSetMode.EaseType);
}

void Tool_Tween::MoveTo(Vector3 moveTo, float moveTime, int EaseType) {
    StartMoveTo(moveTo, moveTime, EaseType);
}

void Tool_Tween::MoveTo(Vector3 moveTo, float moveTime, Callback callback) {
    // The callback is kept in the Move track's single field and is not part of the request, so a
    // later callback replaces this one. It is stored before the move starts, so it is already in
    // place however soon the tween ends, for instance with a time of 0.
    CompleteAction_Move = std::move(callback);
    MoveTo(moveTo, moveTime);
}

void Tool_Tween::MoveTo(Vector3 moveTo, float moveTime, int EaseType, Callback callback) {
    CompleteAction_Move = std::move(callback);
    MoveTo(moveTo, moveTime, EaseType);
}

void Tool_Tween::MoveTo_orienttopath(Vector3 moveTo, float MoveTime, bool iscurve) {
    Stop("Move");
    engine::Hashtable request{
        {"name", "Move"},   {"islocal", MoveSetMode.islocal},   {"orienttopath", true},
        {"time", MoveTime}, {"easetype", MoveSetMode.EaseType}, {"oncomplete", "Moveoncomplete"}};
    // The request gets either a path or a position, never both; all its other settings are shared
    // by the two forms.
    if (iscurve) {
        const Vector3 start = GetTransform().Position();
        // The bend point covers 30% of the way in x and 50% in z while keeping the start height.
        // From (0, 0, 0) to (10, 4, 10) it is (3, 0, 5), so the climb of 4 falls entirely in the
        // second part. With a move along x alone the bend lies on the straight line and no curve
        // shows.
        const Vector3 bend = start + Vector3::Scale(moveTo - start, {0.3f, 0.0f, 0.5f});
        request.Set("path", std::vector<Vector3>{bend, moveTo});
    } else {
        request.Set("position", moveTo);
    }
    TweenScript::MoveTo(GetGameObject(), request);
}

void Tool_Tween::MoveTo_orienttopath(Vector3 moveTo, float MoveTime, bool iscurve, Callback callback) {
    CompleteAction_Move = std::move(callback);
    MoveTo_orienttopath(moveTo, MoveTime, iscurve);
}

// ---- rotate ----

void Tool_Tween::StartRotateTo(Vector3 rotation, float time, int easeType) {
    // Rotate is a track of its own, so replacing a rotation leaves a running Move, Scale or Color
    // tween under its own name.
    Stop("Rotate");
    TweenScript::RotateTo(GetGameObject(), {{"name", "Rotate"},
                                            {"rotation", rotation},
                                            {"islocal", RotationSetMode.islocal},
                                            {"time", time},
                                            {"easetype", easeType},
                                            {"oncomplete", "Rotationoncomplete"}});
}

void Tool_Tween::RotateTo(Vector3 To_Rotation, float RotationTime) {
    StartRotateTo(To_Rotation, RotationTime, RotationSetMode.EaseType);
}

void Tool_Tween::RotateTo(Vector3 To_Rotation, float RotationTime, int EaseType) {
    StartRotateTo(To_Rotation, RotationTime, EaseType);
}

void Tool_Tween::RotateTo(Vector3 To_Rotation, float RotationTime, Callback callback) {
    CompleteAction_Rotation = std::move(callback);
    RotateTo(To_Rotation, RotationTime);
}

void Tool_Tween::RotateTo(Vector3 To_Rotation, float RotationTime, int EaseType, Callback callback) {
    CompleteAction_Rotation = std::move(callback);
    RotateTo(To_Rotation, RotationTime, EaseType);
}

// ---- scale ----

void Tool_Tween::StartScaleTo(Vector3 scale, float time, int easeType) {
    Stop("Scale");
    TweenScript::ScaleTo(GetGameObject(), {{"name", "Scale"},
                                           {"scale", scale},
                                           {"time", time},
                                           {"easetype", easeType},
                                           {"oncomplete", "Scaleoncomplete"}});
}

void Tool_Tween::ScaleTo(bool Scale_isValue, Vector3 To_Scale, float ScaleTime) {
    ScaleTo(Scale_isValue, To_Scale, ScaleTime, ScaleSetMode.EaseType);
}

void Tool_Tween::ScaleTo(bool Scale_isValue, Vector3 To_Scale, float ScaleTime, int EaseType) {
    // With Scale_isValue true, To_Scale is the final local scale. Otherwise it is a factor per
    // axis on OriginalScale: an original of (2, 2, 2) and a To_Scale of (0.5, 1, 1) end at (1, 2,
    // 2).
    StartScaleTo(Scale_isValue ? To_Scale : Vector3::Scale(To_Scale, OriginalScale), ScaleTime, EaseType);
}

void Tool_Tween::ScaleTo(bool Scale_isValue, Vector3 To_Scale, float ScaleTime, Callback callback) {
    CompleteAction_Scale = std::move(callback);
    ScaleTo(Scale_isValue, To_Scale, ScaleTime);
}

void Tool_Tween::ScaleTo(bool Scale_isValue, Vector3 To_Scale, float ScaleTime, int EaseType,
                         Callback callback) {
    CompleteAction_Scale = std::move(callback);
    ScaleTo(Scale_isValue, To_Scale, ScaleTime, EaseType);
}

void Tool_Tween::ScaleTo(float To_Scale, float ScaleTime) {
    ScaleTo(To_Scale, ScaleTime, ScaleSetMode.EaseType);
}

void Tool_Tween::ScaleTo(float To_Scale, float ScaleTime, int EaseType) {
    // The factor applies to OriginalScale and not to the current scale, so repeated calls do not
    // compound: asking for 1.5 twice still ends at 1.5 times the original, and 1 returns to it.
    StartScaleTo(OriginalScale * To_Scale, ScaleTime, EaseType);
}

void Tool_Tween::ScaleTo(float To_Scale, float ScaleTime, Callback callback) {
    CompleteAction_Scale = std::move(callback);
    ScaleTo(To_Scale, ScaleTime);
}

void Tool_Tween::ScaleTo(float To_Scale, float ScaleTime, int EaseType, Callback callback) {
    CompleteAction_Scale = std::move(callback);
    ScaleTo(To_Scale, ScaleTime, EaseType);
}

void Tool_Tween::ScaleOut(float ScaleTime, int EaseType) {
    // On an inactive object nothing happens at all: the Scale track is not stopped and
    // CompleteClose is not requested.
    if (!GetGameObject().ActiveInHierarchy())
        return;
    Stop("Scale");
    // This cannot go through StartScaleTo, which ends in Scaleoncomplete; closing has to end in
    // CompleteClose.
    TweenScript::ScaleTo(GetGameObject(), {{"name", "Scale"},
                                           {"scale", Vector3::Zero()},
                                           {"time", ScaleTime},
                                           {"easetype", EaseType},
                                           {"oncomplete", "CompleteClose"}});
}

void Tool_Tween::ScaleOut(float ScaleTime, int EaseType, Callback callback) {
    // The test is repeated here, ahead of the call that also makes it, so that a refused close
    // does not overwrite the callback already stored for the Scale track.
    if (!GetGameObject().ActiveInHierarchy())
        return;
    CompleteAction_Scale = std::move(callback);
    ScaleOut(ScaleTime, EaseType);
}

// ---- colour ----

void Tool_Tween::StartColorTo(Color to, float time) {
    Stop("Color");
    TweenScript::ValueTo(GetGameObject(), {{"name", "Color"},
                                           {"from", GetColorValue()},
                                           {"to", to},
                                           {"time", time},
                                           {"easetype", ScriptEase::Linear},
                                           {"onupdate", "ColorValueSet"},
                                           {"oncomplete", "Coloroncomplete"}});
}

void Tool_Tween::StartColorToAlpha(float alpha, float time) {
    // Only alpha changes: red, green and blue are taken from the colour at the moment of the call.
    StartColorTo(GetColorValue().WithAlpha(alpha), time);
}

void Tool_Tween::ColorTo(Color To_Color, float ColorTime) {
    StartColorTo(To_Color, ColorTime);
}

void Tool_Tween::ColorTo(Color To_Color, float ColorTime, Callback callback) {
    CompleteAction_Color = std::move(callback);
    ColorTo(To_Color, ColorTime);
}

void Tool_Tween::ColorTo(float a, float ColorTime) {
    StartColorToAlpha(a, ColorTime);
}

void Tool_Tween::ColorTo(float a, float ColorTime, Callback callback) {
    CompleteAction_Color = std::move(callback);
    ColorTo(a, ColorTime);
}

void Tool_Tween::ColorOut(float ColorTime) {
    if (!GetGameObject().ActiveInHierarchy())
        return;
    Stop("Color");
    TweenScript::ValueTo(GetGameObject(), {{"name", "Color"},
                                           {"from", GetColorValue()},
                                           {"to", GetColorValue().WithAlpha(0.0f)},
                                           {"time", ColorTime},
                                           {"easetype", ScriptEase::Linear},
                                           {"onupdate", "ColorValueSet"},
                                           {"oncomplete", "CompleteClose"}});
}

void Tool_Tween::ColorOut(float ColorTime, Callback callback) {
    // As with ScaleOut, the activity test precedes the store, so a refused fade keeps the earlier
    // callback.
    if (!GetGameObject().ActiveInHierarchy())
        return;
    CompleteAction_Color = std::move(callback);
    ColorOut(ColorTime);
}
