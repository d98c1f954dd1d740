/*
 * Turns a hashtable request on a GameObject into a ScriptTween core and runs it as an ordinary
 * tween. The named calls just pick a kind and end in Start, which builds the core from the
 * arguments, applies the from-value where the kind needs it, and registers the core through
 * Tween::Start. Stop, Count, Pause and Resume find the requests again by the address of the
 * object's Transform, so no list is kept here.
 */
#include "engine/tween/TweenScript.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/tween/TweenBlocks.h"
#include "engine/tween/Tweens.h"

namespace engine {

void TweenScript::Reserve(int count) {
    TweenBlocks::Reserve(count);
    Hashtable::ReserveLists(count);
    ScriptTween::ReserveSentValues(count);
}

Tween TweenScript::Start(ScriptTweenKind kind, GameObject& object, const Hashtable& arguments) {
    auto tween = MakeTweenCore<ScriptTween>(kind, object, arguments);
    // Done while the pointer is still a ScriptTween, as TweenCore has no ApplyFromNow. A new kind
    // that runs back from a given value has to join this test.
    if (kind == ScriptTweenKind::MoveFrom || kind == ScriptTweenKind::RotateFrom ||
        kind == ScriptTweenKind::ScaleFrom) {
        tween->ApplyFromNow();
    }
    // Read before the move: within one call the order of arguments is unspecified, so tween could
    // already be empty.
    float duration = tween->Get().duration;
    return Tween::Start(std::move(tween), duration);
}

Tween TweenScript::MoveTo(GameObject& o, const Hashtable& a) {
    return Start(ScriptTweenKind::MoveTo, o, a);
}
Tween TweenScript::MoveFrom(GameObject& o, const Hashtable& a) {
    return Start(ScriptTweenKind::MoveFrom, o, a);
}
Tween TweenScript::MoveAdd(GameObject& o, const Hashtable& a) {
    return Start(ScriptTweenKind::MoveAdd, o, a);
}
Tween TweenScript::MoveBy(GameObject& o, const Hashtable& a) {
    return Start(ScriptTweenKind::MoveBy, o, a);
}
Tween TweenScript::RotateTo(GameObject& o, const Hashtable& a) {
    return Start(ScriptTweenKind::RotateTo, o, a);
}
Tween TweenScript::RotateFrom(GameObject& o, const Hashtable& a) {
    return Start(ScriptTweenKind::RotateFrom, o, a);
}
Tween TweenScript::RotateAdd(GameObject& o, const Hashtable& a) {
    return Start(ScriptTweenKind::RotateAdd, o, a);
}
Tween TweenScript::RotateBy(GameObject& o, const Hashtable& a) {
    return Start(ScriptTweenKind::RotateBy, o, a);
}
Tween TweenScript::ScaleTo(GameObject& o, const Hashtable& a) {
    return Start(ScriptTweenKind::ScaleTo, o, a);
}
Tween TweenScript::ScaleFrom(GameObject& o, const Hashtable& a) {
    return Start(ScriptTweenKind::ScaleFrom, o, a);
}
Tween TweenScript::ScaleAdd(GameObject& o, const Hashtable& a) {
    return Start(ScriptTweenKind::ScaleAdd, o, a);
}
Tween TweenScript::ScaleBy(GameObject& o, const Hashtable& a) {
    return Start(ScriptTweenKind::ScaleBy, o, a);
}
// Shakes and punches become ScriptTween cores like the rest, not cores from Tween::Shake or
// Tween::Punch, so the default arguments of those two do not apply here.
Tween TweenScript::ShakePosition(GameObject& o, const Hashtable& a) {
    return Start(ScriptTweenKind::ShakePosition, o, a);
}
Tween TweenScript::ShakeRotation(GameObject& o, const Hashtable& a) {
    return Start(ScriptTweenKind::ShakeRotation, o, a);
}
Tween TweenScript::ShakeScale(GameObject& o, const Hashtable& a) {
    return Start(ScriptTweenKind::ShakeScale, o, a);
}
Tween TweenScript::PunchPosition(GameObject& o, const Hashtable& a) {
    return Start(ScriptTweenKind::PunchPosition, o, a);
}
Tween TweenScript::PunchRotation(GameObject& o, const Hashtable& a) {
    return Start(ScriptTweenKind::PunchRotation, o, a);
}
Tween TweenScript::PunchScale(GameObject& o, const Hashtable& a) {
    return Start(ScriptTweenKind::PunchScale, o, a);
}
Tween TweenScript::ValueTo(GameObject& o, const Hashtable& a) {
    return Start(ScriptTweenKind::Value, o, a);
}

// The key decides what is stopped: a tween given this Transform through SetTarget ends too, even
// if it was not started here.
int TweenScript::Stop(GameObject& object) {
    return Tweens::Kill(&object.GetTransform(), false);
}

int TweenScript::Stop(GameObject& object, std::string_view name) {
    return Tweens::KillById(&object.GetTransform(), name, false);
}

int TweenScript::Count(GameObject& object) {
    return Tweens::Count(&object.GetTransform());
}

void TweenScript::Pause(GameObject& object) {
    Tweens::Pause(&object.GetTransform());
}
// Has to use the same Transform key as Pause, or the paused requests would not be found.
void TweenScript::Resume(GameObject& object) {
    Tweens::Play(&object.GetTransform());
}

}  // namespace engine
