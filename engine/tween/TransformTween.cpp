/*
 * Turns requests on a GameObject into tweens that read and write its Transform. Moves, scales,
 * shakes and punches are built from getter and setter callbacks, while rotations and paths have
 * cores of their own, whose Startup captures the state that ApplyValue later works from. Every
 * tween made here reaches the object through an ObjRef that is checked before use, and passes
 * through Own, which ties it to the object.
 */
#include "engine/tween/TransformTween.h"

#include <memory>

#include "engine/base/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenBlocks.h"

namespace engine {
namespace {

// Returns a reference, so the same helper reads and writes a component. Any axis other than 0 or 1
// means z.
float& Axis(Vector3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// Interpolates Euler angles; in Fast mode each axis ends at the nearest equivalent of its target.
class EulerTween : public TweenCore {
public:
    // The target is only stored here; Startup resolves it, since the start angles and the relative
    // setting are read at that point.
    EulerTween(ObjRef<GameObject> object, Vector3 to, bool local, RotateMode mode)
        : object_(std::move(object)), target_(to), local_(local), mode_(mode) {}

protected:
    void Startup() override {
        GameObject* object = object_.Get();
        if (object == nullptr)
            return;
        Transform& transform = object->GetTransform();
        // Read at startup rather than at creation, so a delayed or sequenced tween begins from the
        // angles the object has by then.
        start_ = local_ ? transform.LocalEulerAngles() : transform.EulerAngles();
        Vector3 target = Get().relative ? start_ + target_ : target_;
        if (mode_ == RotateMode::Fast) {
            // From 350 to 10 the difference is 20, so the end becomes 370 and the turn passes
            // through 360 instead of going back 340 degrees. A relative target of 720 gives a
            // difference of 0 and thus no turn in this mode.
            end_ = {start_.x + Mathf::DeltaAngle(start_.x, target.x),
                    start_.y + Mathf::DeltaAngle(start_.y, target.y),
                    start_.z + Mathf::DeltaAngle(start_.z, target.z)};
        } else {
            end_ = target;
        }
    }
    void ApplyValue(float eased, int increments) override {
        GameObject* object = object_.Get();
        if (object == nullptr)
            return;
        // Each increment adds one full start-to-end span: from 0 to 90 with 2 increments and an
        // eased value of 0.5 the factor is 2.5, which gives 225. A clamped lerp would stop at 90.
        Vector3 angles = Vector3::LerpUnclamped(start_, end_, static_cast<float>(increments) + eased);
        if (local_) {
            object->GetTransform().SetLocalEulerAngles(angles);
        } else {
            object->GetTransform().SetEulerAngles(angles);
        }
    }

private:
    ObjRef<GameObject> object_;
    // As passed in: absolute angles, or an offset from the start when the tween is relative.
    Vector3 target_;
    bool local_;
    RotateMode mode_;
    Vector3 start_;
    // May lie outside 0 to 360, which is what carries the turn across the wrap.
    Vector3 end_;
};

// Follows a Catmull-Rom path that starts at the position found when the tween starts.
class PathTween : public TweenCore {
public:
    // The path stays empty until Startup, because its first point is not known yet.
    PathTween(ObjRef<GameObject> object, std::vector<Vector3> waypoints)
        : object_(std::move(object)), waypoints_(std::move(waypoints)), path_({}) {}

protected:
    void Startup() override {
        GameObject* object = object_.Get();
        if (object == nullptr)
            return;
        std::vector<Vector3> points;
        points.reserve(waypoints_.size() + 1);
        // The current position goes first, so the object leaves from where it stands without a
        // jump.
        points.push_back(object->GetTransform().Position());
        points.insert(points.end(), waypoints_.begin(), waypoints_.end());
        path_ = CatmullRomPath(std::move(points));
    }
    // The increments are ignored, so every loop follows the same curve instead of continuing from
    // its end.
    void ApplyValue(float eased, int increments) override {
        (void)increments;
        if (GameObject* object = object_.Get())
            object->GetTransform().SetPosition(path_.Evaluate(eased));
    }

private:
    ObjRef<GameObject> object_;
    // Holds only the caller's points; Startup copies them behind the start position.
    std::vector<Vector3> waypoints_;
    CatmullRomPath path_;
};

// The member pointers choose the property, so world position, local position and scale share this
// one body.
Tween VectorTween(GameObject& object, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3),
                  Vector3 to, float duration) {
    // The callbacks capture this reference and not the object itself, as they may outlive it.
    ObjRef<GameObject> ref(object);
    Tween tween = Tween::To([ref, get]() { return ref ? (ref->GetTransform().*get)() : Vector3{}; },
                            [ref, set](Vector3 v) {
                                if (ref)
                                    (ref->GetTransform().*set)(v);
                            },
                            to, duration);
    return TransformTween::Own(tween, object);
}

// A vanished object reads as zero, and Writer then drops whatever is computed from that.
std::function<Vector3()> Reader(ObjRef<GameObject> ref, Vector3 (Transform::*get)() const) {
    return [ref, get]() { return ref ? (ref->GetTransform().*get)() : Vector3{}; };
}
std::function<void(Vector3)> Writer(ObjRef<GameObject> ref, void (Transform::*set)(Vector3)) {
    return [ref, set](Vector3 v) {
        if (ref)
            (ref->GetTransform().*set)(v);
    };
}

}  // namespace

Tween& TransformTween::Own(Tween& tween, GameObject& object) {
    // The address serves as the key, but it alone cannot tell whether the object still exists, so
    // the object's Lifetime goes with it.
    tween.SetTarget(&object, object.Lifetime());
    return tween;
}

Tween TransformTween::Move(GameObject& object, Vector3 to, float duration) {
    return VectorTween(object, &Transform::Position, &Transform::SetPosition, to, duration);
}

Tween TransformTween::LocalMove(GameObject& object, Vector3 to, float duration) {
    return VectorTween(object, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

// Tweens a single float, so two axes of one object can run at the same time with different
// durations.
Tween TransformTween::MoveAxis(GameObject& object, int axis, float to, float duration, bool local) {
    ObjRef<GameObject> ref(object);
    Tween tween = Tween::To(
        [ref, axis, local]() {
            if (!ref)
                return 0.0f;
            Vector3 p = local ? ref->GetTransform().LocalPosition() : ref->GetTransform().Position();
            return Axis(p, axis);
        },
        [ref, axis, local](float value) {
            if (!ref)
                return;
            Transform& transform = ref->GetTransform();
            // The whole position is read again on each write, so changes made to the other two
            // axes in the meantime are kept.
            Vector3 p = local ? transform.LocalPosition() : transform.Position();
            Axis(p, axis) = value;
            if (local) {
                transform.SetLocalPosition(p);
            } else {
                transform.SetPosition(p);
            }
        },
        to, duration);
    return Own(tween, object);
}

Tween TransformTween::Rotate(GameObject& object, Vector3 to, float duration, RotateMode mode) {
    // The flag selects world angles for both the start value and the writes; LocalRotate passes
    // true to use local ones.
    Tween tween =
        Tween::Start(MakeTweenCore<EulerTween>(ObjRef<GameObject>(object), to, false, mode), duration);
    return Own(tween, object);
}

Tween TransformTween::LocalRotate(GameObject& object, Vector3 to, float duration, RotateMode mode) {
    Tween tween =
        Tween::Start(MakeTweenCore<EulerTween>(ObjRef<GameObject>(object), to, true, mode), duration);
    return Own(tween, object);
}

Tween TransformTween::Scale(GameObject& object, Vector3 to, float duration) {
    return VectorTween(object, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

// Works on the local position, so the object shakes in its parent's space and still follows a
// moving parent.
Tween TransformTween::ShakePosition(GameObject& object, float duration, Vector3 strength, int vibrato,
                                    float randomness, bool fadeOut) {
    ObjRef<GameObject> ref(object);
    Tween tween =
        Tween::Shake(Reader(ref, &Transform::LocalPosition), Writer(ref, &Transform::SetLocalPosition),
                     duration, strength, vibrato, randomness, fadeOut);
    return Own(tween, object);
}

Tween TransformTween::ShakeRotation(GameObject& object, float duration, Vector3 strength, int vibrato,
                                    float randomness, bool fadeOut) {
    // The offsets are added as Euler angles, so the strength is in degrees for each axis.
    ObjRef<GameObject> ref(object);
    Tween tween =
        Tween::Shake(Reader(ref, &Transform::LocalEulerAngles), Writer(ref, &Transform::SetLocalEulerAngles),
                     duration, strength, vibrato, randomness, fadeOut);
    return Own(tween, object);
}

Tween TransformTween::ShakeScale(GameObject& object, float duration, Vector3 strength, int vibrato,
                                 float randomness, bool fadeOut) {
    // The strength is in scale units: 0.2 on one axis moves that scale by at most 0.2 either way,
    // and an axis with 0 keeps its size.
    ObjRef<GameObject> ref(object);
    Tween tween = Tween::Shake(Reader(ref, &Transform::LocalScale), Writer(ref, &Transform::SetLocalScale),
                               duration, strength, vibrato, randomness, fadeOut);
    return Own(tween, object);
}

Tween TransformTween::PunchPosition(GameObject& object, Vector3 punch, float duration, int vibrato,
                                    float elasticity) {
    ObjRef<GameObject> ref(object);
    // Tween::Punch takes the duration before the punch vector, the reverse of the order used here.
    Tween tween =
        Tween::Punch(Reader(ref, &Transform::LocalPosition), Writer(ref, &Transform::SetLocalPosition),
                     duration, punch, vibrato, elasticity);
    return Own(tween, object);
}

Tween TransformTween::PunchRotation(GameObject& object, Vector3 punch, float duration, int vibrato,
                                    float elasticity) {
    // The punch holds the degrees of the swing on each axis, applied to the local Euler angles.
    ObjRef<GameObject> ref(object);
    Tween tween =
        Tween::Punch(Reader(ref, &Transform::LocalEulerAngles), Writer(ref, &Transform::SetLocalEulerAngles),
                     duration, punch, vibrato, elasticity);
    return Own(tween, object);
}

Tween TransformTween::PunchScale(GameObject& object, Vector3 punch, float duration, int vibrato,
                                 float elasticity) {
    // The punch is an offset to the local scale and not a factor, so 0.5 on a scale of 2 swings
    // towards 2.5.
    ObjRef<GameObject> ref(object);
    Tween tween = Tween::Punch(Reader(ref, &Transform::LocalScale), Writer(ref, &Transform::SetLocalScale),
                               duration, punch, vibrato, elasticity);
    return Own(tween, object);
}

// The waypoints should not include the current position, which PathTween adds itself. One waypoint
// therefore already makes a path of two points.
Tween TransformTween::Path(GameObject& object, std::vector<Vector3> waypoints, float duration) {
    Tween tween =
        Tween::Start(MakeTweenCore<PathTween>(ObjRef<GameObject>(object), std::move(waypoints)), duration);
    return Own(tween, object);
}

}  // namespace engine
