#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/tween/Hashtable.h"
#include "engine/tween/ScriptTween.h"
#include "engine/tween/Tween.h"

namespace engine {

// The hashtable-configured tween script: each call starts one request on an object from its keys.
//
// Keys: "name" (for Stop), "time" (seconds, default 1), "delay", "easetype" (0..35 or a name, default
// out-expo), "looptype" (0 none, 1 loop, 2 pingPong, or those names), "ignoretimescale", "islocal"
// (default world), "space" (0 world, 1 self; default self), "position", "rotation" (Euler degrees),
// "scale", "amount", "x", "y", "z", "path" (vectors), "orienttopath", "from", "to" (value requests),
// "onstart", "onupdate", "oncomplete" (a method name sent to the object with SendMessage, or a
// callback), "<callback>target" (another object), "<callback>params" (the argument).
// "oncomplete" runs once when a request without loop ends; a looping request never completes.
//
// Requests belong to the object (keyed by its Transform): Stop ends them without callbacks, and
// they end silently when the object is destroyed. Value-tween shortcuts keyed by the GameObject are
// separate and are not stopped by Stop.
class TweenScript {
public:
    // Puts in store what `count` tweens running at once take (their blocks, request lists and update
    // values), so that starting them later takes nothing from the heap.
    static void Reserve(int count);

    static Tween MoveTo(GameObject& object, const Hashtable& arguments);
    static Tween MoveFrom(GameObject& object, const Hashtable& arguments);
    static Tween MoveAdd(GameObject& object, const Hashtable& arguments);
    static Tween MoveBy(GameObject& object, const Hashtable& arguments);
    static Tween RotateTo(GameObject& object, const Hashtable& arguments);
    static Tween RotateFrom(GameObject& object, const Hashtable& arguments);
    static Tween RotateAdd(GameObject& object, const Hashtable& arguments);
    // "amount" counts whole turns.
    static Tween RotateBy(GameObject& object, const Hashtable& arguments);
    static Tween ScaleTo(GameObject& object, const Hashtable& arguments);
    static Tween ScaleFrom(GameObject& object, const Hashtable& arguments);
    // Adds "amount" to the local scale.
    static Tween ScaleAdd(GameObject& object, const Hashtable& arguments);
    // Multiplies the local scale by "amount" per axis.
    static Tween ScaleBy(GameObject& object, const Hashtable& arguments);
    static Tween ShakePosition(GameObject& object, const Hashtable& arguments);
    static Tween ShakeRotation(GameObject& object, const Hashtable& arguments);
    static Tween ShakeScale(GameObject& object, const Hashtable& arguments);
    static Tween PunchPosition(GameObject& object, const Hashtable& arguments);
    static Tween PunchRotation(GameObject& object, const Hashtable& arguments);
    static Tween PunchScale(GameObject& object, const Hashtable& arguments);
    // Runs "from" to "to" (float, Vector3 or Color) and hands each step's value to "onupdate".
    static Tween ValueTo(GameObject& object, const Hashtable& arguments);

    static Tween Start(ScriptTweenKind kind, GameObject& object, const Hashtable& arguments);

    // Ends every request of the object, or those whose "name" matches; returns how many.
    static int Stop(GameObject& object);
    static int Stop(GameObject& object, std::string_view name);
    static int Count(GameObject& object);
    static void Pause(GameObject& object);
    static void Resume(GameObject& object);
};

}  // namespace engine
