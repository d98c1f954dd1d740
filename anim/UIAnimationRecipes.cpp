// The zoom, fade, shake and Bezier recipes of UIAnimation.
#include <memory>
#include <utility>

#include "anim/UIAnimation.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::ObjRef;
using engine::TransformTween;
using engine::Tween;
using engine::TweenEase;
using engine::Vector3;
using engine::ui::CanvasGroup;
using engine::ui::Graphic;

namespace {

// The same for every shake; the `vibrato` argument of ShakeZoomOut sets the strength instead.
constexpr int ShakeVibration = 40;
constexpr float ShakeRandomness = 90.0f;

// The opacity of a panel: its group alpha.
struct PanelOpacity {
    using Target = CanvasGroup;
    static float Get(const CanvasGroup& group) { return group.Alpha(); }
    static void Set(CanvasGroup& group, float alpha) { group.SetAlpha(alpha); }
};

// The opacity of an image or a label: the alpha of its colour.
struct GraphicOpacity {
    using Target = Graphic;
    static float Get(const Graphic& graphic) { return graphic.Alpha(); }
    static void Set(Graphic& graphic, float alpha) { graphic.SetAlpha(alpha); }
};

// What a recipe keeps to restore at its end: the whole colour of an image or a label; a panel
// keeps nothing (its opacity comes back as 1).
template <typename Opacity>
struct Look {
    // Present so that ZoomInOn, which sets the alpha of look.color for either kind of opacity,
    // also compiles for a panel.
    Color color;
    static Look Of(const typename Opacity::Target&) { return {}; }
    void Restore(typename Opacity::Target& target, float alpha) const { Opacity::Set(target, alpha); }
};
template <>
struct Look<GraphicOpacity> {
    Color color;
    static Look Of(const Graphic& graphic) { return {graphic.GetColor()}; }
    // The alpha argument is ignored because the stored colour carries its own: an image that stood
    // at alpha 0.5 before ZoomAway gets 0.5 back, while a panel gets the alpha passed in.
    void Restore(Graphic& graphic, float) const { graphic.SetColor(color); }
};

// An opacity tween that belongs to the element.
template <typename Opacity>
Tween FadeTo(typename Opacity::Target& target, float alpha, float timer) {
    using T = typename Opacity::Target;
    ObjRef<T> ref(target);
    GameObject& object = target.GetGameObject();
    // Getter and setter look the target up on every call, so a step after its destruction reads 0
    // and writes nothing. SetTarget keys the tween under the GameObject, which lets
    // Tweens::Kill(&object) reach it.
    return Tween::To(
               [ref] {
                   T* t = ref.Get();
                   return t != nullptr ? Opacity::Get(*t) : 0.0f;
               },
               [ref](float a) {
                   if (T* t = ref.Get())
                       Opacity::Set(*t, a);
               },
               alpha, timer)
        .SetTarget(&object, target.Lifetime());
}

template <typename Opacity>
void FadeInOn(typename Opacity::Target& obj, float timer, TweenEase ease) {
    GameObject& object = obj.GetGameObject();
    // Scale and opacity drop to zero before the tweens are made, so the element does not show at
    // full size first. The ease shapes the scale alone; the fade keeps the default easing.
    object.GetTransform().SetLocalScale(Vector3::Zero());
    Opacity::Set(obj, 0.0f);
    TransformTween::Scale(object, Vector3::One(), timer).SetEase(std::move(ease));
    FadeTo<Opacity>(obj, 1.0f, timer);
}

// Image and label: a colour tween to the remembered colour at full alpha.
template <>
void FadeInOn<GraphicOpacity>(Graphic& obj, float timer, TweenEase ease) {
    GameObject& object = obj.GetGameObject();
    // Read before the alpha is zeroed, because the tween ends at this colour with alpha 1. An
    // image that had alpha 0.5 therefore ends fully opaque.
    const Color color = obj.GetColor();
    object.GetTransform().SetLocalScale(Vector3::Zero());
    obj.SetColor(color.WithAlpha(0.0f));
    TransformTween::Scale(object, Vector3::One(), timer).SetEase(std::move(ease));
    ObjRef<Graphic> ref(obj);
    // Each step writes the whole colour, so a colour set elsewhere during the fade is overwritten.
    Tween::To(
        [ref] {
            Graphic* g = ref.Get();
            return g != nullptr ? g->GetColor() : Color{};
        },
        [ref](Color c) {
            if (Graphic* g = ref.Get())
                g->SetColor(c);
        },
        color.WithAlpha(1.0f), timer)
        .SetTarget(&object, obj.Lifetime());
}

// Scales to SizeRate and fades out; with CloseReset puts scale, opacity (or colour) and, when
// shaken, the position back and deactivates.
template <typename Opacity>
void ZoomAway(typename Opacity::Target& obj, float SizeRate, float timer, bool CloseReset, int vibrato,
              bool shake) {
    using T = typename Opacity::Target;
    GameObject& object = obj.GetGameObject();
    // Position, scale and look are read before any tween starts, since these are the values put
    // back at the end. The element should be at rest here: values read in the middle of another
    // animation would be the ones restored.
    const Vector3 position = object.GetTransform().LocalPosition();
    const Vector3 scale = object.GetTransform().LocalScale();
    const Look<Opacity> look = Look<Opacity>::Of(obj);
    if (shake) {
        // One strength for all three axes: a vibrato of 5 shakes with (5, 5, 5).
        const float strength = static_cast<float>(vibrato);
        TransformTween::ShakePosition(object, timer, {strength, strength, strength}, ShakeVibration,
                                      ShakeRandomness, true);
    }
    TransformTween::Scale(object, Vector3{SizeRate, SizeRate, SizeRate}, timer);
    Tween fade = FadeTo<Opacity>(obj, 0.0f, timer);
    // Without the reset the element stays active, at scale SizeRate and opacity 0.
    if (!CloseReset)
        return;
    ObjRef<T> ref(obj);
    // The reset hangs on the fade, which runs for the same timer as the scale and the shake.
    // Everything is put back before the element is deactivated, so the next activation finds it
    // with its old scale and visible.
    fade.OnComplete([ref, position, scale, look, shake] {
        T* target = ref.Get();
        if (target == nullptr)
            return;
        engine::Transform& transform = target->GetTransform();
        if (shake)
            transform.SetLocalPosition(position);
        transform.SetLocalScale(scale);
        look.Restore(*target, 1.0f);
        target->GetGameObject().SetActive(false);
    });
}

template <typename Opacity>
void ZoomInOn(typename Opacity::Target& obj, float SizeRate, float timer, TweenEase ease) {
    using T = typename Opacity::Target;
    GameObject& object = obj.GetGameObject();
    object.SetActive(true);
    // The current scale is the landing scale, so it must be read before it is enlarged: at scale 1
    // with SizeRate 1.5 the element starts at 1.5 and lands on 1.
    const Vector3 scale = object.GetTransform().LocalScale();
    object.GetTransform().SetLocalScale(scale * SizeRate);
    TransformTween::Scale(object, scale, timer);
    Look<Opacity> look = Look<Opacity>::Of(obj);
    // Restore serves twice here: first with alpha 0 to hide the element before the fade, later
    // from the completion with alpha 1. A graphic takes its alpha from look.color and a panel from
    // the argument, so both are set each time.
    look.color = look.color.WithAlpha(0.0f);
    look.Restore(obj, 0.0f);
    look.color = look.color.WithAlpha(1.0f);
    ObjRef<T> ref(obj);
    // The ease shapes the fade here, not the scale as in FadeIn. The completion writes the exact
    // landing scale and full opacity.
    FadeTo<Opacity>(obj, 1.0f, timer).SetEase(std::move(ease)).OnComplete([ref, scale, look] {
        if (T* target = ref.Get()) {
            target->GetTransform().SetLocalScale(scale);
            look.Restore(*target, 1.0f);
        }
    });
}

}  // namespace

void UIAnimation::FadeIn(CanvasGroup& obj, float timer, TweenEase ease) {
    FadeInOn<PanelOpacity>(obj, timer, std::move(ease));
}
// Image and Text both bind to Graphic and so share the colour version; only a CanvasGroup takes
// the panel one.
void UIAnimation::FadeIn(engine::ui::Image& obj, float timer, TweenEase ease) {
    FadeInOn<GraphicOpacity>(obj, timer, std::move(ease));
}
void UIAnimation::FadeIn(engine::ui::Text& obj, float timer, TweenEase ease) {
    FadeInOn<GraphicOpacity>(obj, timer, std::move(ease));
}

// With shake false the local position is neither moved nor restored.
void UIAnimation::ZoomOut(CanvasGroup& obj, float SizeRate, float timer, bool CloseReset) {
    ZoomAway<PanelOpacity>(obj, SizeRate, timer, CloseReset, 0, false);
}
void UIAnimation::ZoomOut(engine::ui::Image& obj, float SizeRate, float timer, bool CloseReset) {
    ZoomAway<GraphicOpacity>(obj, SizeRate, timer, CloseReset, 0, false);
}
void UIAnimation::ZoomOut(engine::ui::Text& obj, float SizeRate, float timer, bool CloseReset) {
    ZoomAway<GraphicOpacity>(obj, SizeRate, timer, CloseReset, 0, false);
}

void UIAnimation::ZoomIn(CanvasGroup& obj, float SizeRate, float timer, TweenEase ease) {
    ZoomInOn<PanelOpacity>(obj, SizeRate, timer, std::move(ease));
}
void UIAnimation::ZoomIn(engine::ui::Image& obj, float SizeRate, float timer, TweenEase ease) {
    ZoomInOn<GraphicOpacity>(obj, SizeRate, timer, std::move(ease));
}
void UIAnimation::ZoomIn(engine::ui::Text& obj, float SizeRate, float timer, TweenEase ease) {
    ZoomInOn<GraphicOpacity>(obj, SizeRate, timer, std::move(ease));
}

// Shaking is switched by its own flag, so even a vibrato of 0 takes the path that restores the
// position.
void UIAnimation::ShakeZoomOut(CanvasGroup& obj, float SizeRate, float timer, int vibrato, bool CloseReset) {
    ZoomAway<PanelOpacity>(obj, SizeRate, timer, CloseReset, vibrato, true);
}
void UIAnimation::ShakeZoomOut(engine::ui::Image& obj, float SizeRate, float timer, int vibrato,
                               bool CloseReset) {
    ZoomAway<GraphicOpacity>(obj, SizeRate, timer, CloseReset, vibrato, true);
}
void UIAnimation::ShakeZoomOut(engine::ui::Text& obj, float SizeRate, float timer, int vibrato,
                               bool CloseReset) {
    ZoomAway<GraphicOpacity>(obj, SizeRate, timer, CloseReset, vibrato, true);
}

void UIAnimation::BezierMove(GameObject& obj, Vector3 TagetPos, float timer, Callback callback) {
    engine::Transform& transform = obj.GetTransform();
    const Vector3 start = transform.Position();
    const Vector3 end = TagetPos;
    const float r1 = engine::Random::Range(0.3f, 0.7f);
    const float r2 = engine::Random::Range(0.3f, 0.7f);
    const float r3 = engine::Random::Range(0.8f, 1.2f);
    // The control point lies 30 to 70 percent of the way along x and y, raised by 1.6 to 2.4
    // units. From (0, 0, 0) to (10, 0, 0) its x falls within 3 to 7 and its y within 1.6 to 2.4.
    const Vector3 control{start.x + (end.x - start.x) * r1, start.y + (end.y - start.y) * r2 + 2.0f * r3,
                          end.z};
    // A quadratic Bezier curve leaves its start towards the control point, so this is the heading
    // of the first step.
    transform.LookAt(control);

    // The length of the last step; the final step repeats it along the heading.
    auto step = std::make_shared<float>(1.0f);
    ObjRef<GameObject> ref(obj);
    // The step length is shared state that outlives this call and is written by one update and
    // read by a later one. It starts at 1, so a move whose first update already has t = 1 goes one
    // unit forward.
    Tween::Value<float>(0.0f, 1.0f, timer,
                        [ref, start, control, end, step](float t) {
                            GameObject* element = ref.Get();
                            if (element == nullptr)
                                return;
                            engine::Transform& moving = element->GetTransform();
                            if (t >= 1.0f) {
                                // Self space makes this follow the last heading: after a step of
                                // 0.3 units the element goes 0.3 further.
                                moving.Translate(Vector3::Forward() * *step, engine::Space::Self);
                                return;
                            }
                            const float u = 1.0f - t;
                            // The three weights add up to 1; at t = 0.5 they are 0.25, 0.5 and
                            // 0.25.
                            const Vector3 point = start * (u * u) + control * (2.0f * t * u) + end * (t * t);
                            // Heading and step length are both measured from the old position to
                            // the new point, so they must come before SetPosition; after it the
                            // distance would be 0.
                            moving.LookAt(point);
                            *step = Vector3::Distance(moving.Position(), point);
                            moving.SetPosition(point);
                        })
        .SetEase(engine::Ease::Linear)
        .SetTarget(obj.Lifetime())
        .OnComplete([callback = std::move(callback)] {
            // The callback defaults to nullptr, and calling an empty std::function throws.
            if (callback)
                callback();
        });
}
