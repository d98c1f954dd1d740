#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/core/Transform.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Hashtable.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// The request kinds of the tween script.
enum class ScriptTweenKind {
    MoveTo,
    MoveFrom,
    MoveAdd,
    MoveBy,
    RotateTo,
    RotateFrom,
    RotateAdd,
    RotateBy,
    ScaleTo,
    ScaleFrom,
    ScaleAdd,
    ScaleBy,
    ShakePosition,
    ShakeRotation,
    ShakeScale,
    PunchPosition,
    PunchRotation,
    PunchScale,
    Value,
};

// One running request of the tween script on one object; built from its Hashtable.
class ScriptTween : public TweenCore {
public:
    ScriptTween(ScriptTweenKind kind, GameObject& object, const Hashtable& arguments);
    ~ScriptTween() override;

    // Keeps `count` update values of each vector kind ready for the tweens to come.
    static void ReserveSentValues(int count);

    // From-kinds put the object at their given value at once.
    void ApplyFromNow();

protected:
    void Startup() override;
    void ApplyValue(float progress, int increments) override;

private:
    using Value = std::variant<float, Vector3, Color>;

    struct MethodCall {
        std::string method;
        ScriptCallback function;
        ObjRef<GameObject> target;
        std::any argument;
        bool Empty() const { return method.empty() && !function; }
    };

    MethodCall ReadCall(const Hashtable& arguments, const char* name);
    void Send(const MethodCall& call, bool withValue) const;
    bool Moves() const;
    bool Rotates() const;

    Vector3 Read() const;
    void Write(Vector3 value) const;
    Vector3 Eased(Vector3 start, Vector3 end, float progress) const;
    float EasedFloat(float start, float end, float progress) const;
    Vector3 ComputeEnd(Vector3 start) const;
    void ApplyShake(float progress) const;
    void ApplyPunch(float progress) const;
    void ApplyPath(float progress) const;
    void ApplyNumbers(float progress);

    ScriptTweenKind kind_;
    ObjRef<GameObject> object_;
    int easeType_;
    bool local_ = false;
    bool selfSpace_ = true;
    bool orientToPath_ = false;
    std::optional<Vector3> vector_;  // "position" / "rotation" / "scale" / "amount"
    std::optional<float> axes_[3];   // "x", "y", "z"
    std::optional<std::vector<Vector3>> waypoints_;
    CatmullRomPath path_{{}};
    Value from_;
    Value to_;
    MethodCall onStart_;
    MethodCall onUpdate_;
    MethodCall onComplete_;
    Vector3 start_;
    Vector3 end_;
    Value current_;
    // The value handed to the update calls, kept so that each step writes into it (no allocation).
    mutable std::any sentValue_;
    bool fromApplied_ = false;
};

}  // namespace engine
