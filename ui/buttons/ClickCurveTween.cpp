/*
 * Scales an object to rest × rate and back in two chained tweens. Only the first is returned; its
 * completion starts the second, which passes its progress through the caller's curve and runs the
 * callback at its end. The object is looked up again at each use, since it may be destroyed in
 * between.
 */
#include "ui/buttons/ClickCurveTween.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/tween/ScriptEase.h"
#include "engine/tween/TransformTween.h"

using engine::Ease;
using engine::GameObject;
using engine::ObjRef;
using engine::TransformTween;
using engine::Tween;
using engine::Vector3;

namespace {

constexpr float ReleaseTime = 0.3f;

}  // namespace

Tween ClickCurveTween::Play(GameObject& obj, Vector3 rest, Vector3 rate, float timer, Curve curve,
                            std::function<void()> callback) {
    ObjRef<GameObject> target(obj);
    return TransformTween::Scale(obj, Vector3::Scale(rest, rate), timer * 0.5f)
        .SetEase(Ease::OutSine)
        .OnComplete([target, rest, rate, curve = std::move(curve), callback = std::move(callback)] {
            GameObject* object = target.Get();
            // With the object gone there is no release, and the callback is not called.
            if (object == nullptr)
                return;
            // The driver is linear because the curve shapes t itself. With rest.x 2 and rate.x 0.9
            // the press ends at 1.8, and a curve value of 1 brings it back to 2.
            Tween::Value<float>(
                0.0f, 1.0f, ReleaseTime,
                [target, rest, rate, curve](float t) {
                    if (GameObject* element = target.Get())
                        element->GetTransform().SetLocalScale(Vector3::Scale(
                            rest, {curve(rate.x, 1.0f, t), curve(rate.y, 1.0f, t), curve(rate.z, 1.0f, t)}));
                })
                .SetEase(Ease::Linear)
                .SetTarget(object->Lifetime())
                .OnComplete([callback] {
                    if (callback)
                        callback();
                });
        });
}

ClickCurveTween::Curve ClickCurveTween::OfEaseType(int easeType) {
    return [easeType](float start, float end, float value) {
        return engine::ScriptEase::Evaluate(easeType, start, end, value);
    };
}
