/*
 * Turns a Hashtable request into a tween of an object's position, rotation or scale, or of a free
 * number, vector or colour. The constructor reads the whole request; Startup then captures the
 * start and works out the end, except for the From kinds, where ApplyFromNow does both ahead of
 * time. ApplyValue maps progress to a value and either writes it to the transform or leaves it in
 * current_ for the update call. Easing is done here, component by component, through ScriptEase.
 * Send delivers the start, update and complete calls, reusing argument storage kept per thread.
 */
#include "engine/tween/ScriptTween.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <cmath>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/Mathf.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/tween/ScriptEase.h"

namespace engine {
namespace {

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// 0 none, 1 loop, 2 ping-pong; as a number or a name.
int ReadLoopType(const Hashtable& arguments) {
    // Text is tried first because GetString gives nothing for a number. An unknown name means no
    // loop, while a number is returned unchecked and the constructor acts only on 1 and 2.
    if (auto name = arguments.GetString("looptype")) {
        std::string lower = Lower(*name);
        if (lower == "loop")
            return 1;
        if (lower == "pingpong")
            return 2;
        return 0;
    }
    return arguments.GetInt("looptype").value_or(0);
}

int ReadEaseType(const Hashtable& arguments) {
    // An unknown name and a number outside the table, such as 40, both end as the default ease.
    if (auto name = arguments.GetString("easetype"))
        return ScriptEase::FromName(*name).value_or(ScriptEase::Default);
    int type = arguments.GetInt("easetype").value_or(ScriptEase::Default);
    return type >= 0 && type < ScriptEase::Count ? type : ScriptEase::Default;
}

// true for self (the default), false for world; as a number (world 0, self 1) or a name.
bool ReadSelfSpace(const Hashtable& arguments) {
    // Any name other than "world", in whatever case, counts as self, as does any non-zero number.
    if (auto name = arguments.GetString("space"))
        return Lower(*name) != "world";
    return arguments.GetInt("space").value_or(1) != 0;
}

// Gives the request key that holds the main vector. The adding, scaling, shaking and punching
// kinds share "amount".
const char* VectorKey(ScriptTweenKind kind) {
    switch (kind) {
        case ScriptTweenKind::MoveTo:
        case ScriptTweenKind::MoveFrom:
            return "position";
        case ScriptTweenKind::RotateTo:
        case ScriptTweenKind::RotateFrom:
            return "rotation";
        case ScriptTweenKind::ScaleTo:
        case ScriptTweenKind::ScaleFrom:
            return "scale";
        default:
            return "amount";
    }
}

// Returns an end angle that may lie outside 0..360 so that easing takes the shorter arc: from 350
// to 10 the difference is 20 and the end is 370, where easing toward 10 itself would swing back
// through 180.
float Turn(float from, float to) {
    return from + Mathf::DeltaAngle(from, to);
}
Vector3 ShortWay(Vector3 from, Vector3 to) {
    return {Turn(from.x, to.x), Turn(from.y, to.y), Turn(from.z, to.z)};
}

// The values handed to update calls, kept once their tween is gone: a vector or a colour does not
// fit in std::any's own storage, and a play starts such tweens every few frames.
class SentValues {
public:
    template <typename T>
    static std::any Take(const T& value) {
        std::vector<std::any>* spare = Kept<T>();
        // With nothing in store a fresh std::any is made; it joins the store later, when the tween
        // that holds it is destroyed.
        if (spare == nullptr || spare->empty())
            return std::any(value);
        // The cast can't fail here: Give sorts values by their type and Fill adds only T, so a
        // list holds a single type.
        std::any held = std::move(spare->back());
        spare->pop_back();
        *std::any_cast<T>(&held) = value;
        return held;
    }

    static void Give(std::any&& value) {
        // An empty any or a float matches neither type and is left for the caller to destroy.
        std::vector<std::any>* spare = nullptr;
        if (value.type() == typeid(Vector3))
            spare = Kept<Vector3>();
        else if (value.type() == typeid(Color))
            spare = Kept<Color>();
        // Bounded by capacity rather than by a count, so the vector never reallocates.
        if (spare != nullptr && spare->size() < spare->capacity())
            spare->push_back(std::move(value));
    }

    static void Reserve(int count) {
        Fill<Vector3>(count);
        Fill<Color>(count);
    }

private:
    template <typename T>
    static void Fill(int count) {
        std::vector<std::any>* spare = Kept<T>();
        // Tops the list up to count rather than adding count more; a negative count adds nothing.
        while (spare != nullptr && static_cast<int>(spare->size()) < count &&
               spare->size() < spare->capacity())
            spare->push_back(std::any(T{}));
    }

    static constexpr size_t KeptValues = 64;
    // The vector and colour lists are separate thread-local objects but share one flag, so once
    // either is destroyed at thread exit neither is used again.
    struct List {
        List() { values.reserve(KeptValues); }
        ~List() { gone = true; }
        std::vector<std::any> values;
        static thread_local bool gone;
    };

    // Null for a kind held inline (a float) and once the thread's lists are destroyed.
    template <typename T>
    static std::vector<std::any>* Kept() {
        if constexpr (std::is_same_v<T, Vector3> || std::is_same_v<T, Color>) {
            if (List::gone)
                return nullptr;
            // A template function has its own static per T, which is what gives each kind its own
            // list.
            thread_local List list;
            return &list.values;
        } else {
            return nullptr;
        }
    }
};

thread_local bool SentValues::List::gone = false;

}  // namespace

void ScriptTween::ReserveSentValues(int count) {
    SentValues::Reserve(count);
}

ScriptTween::~ScriptTween() {
    // Hands the argument storage on for the next tween of the same value type.
    SentValues::Give(std::move(sentValue_));
}

ScriptTween::ScriptTween(ScriptTweenKind kind, GameObject& object, const Hashtable& arguments)
    : kind_(kind), object_(object), easeType_(ReadEaseType(arguments)) {
    Settings& settings = Configure();
    // A missing time means 1 second and a negative one becomes 0; a negative delay likewise
    // becomes 0.
    settings.duration = std::max(0.0f, arguments.GetFloat("time").value_or(1.0f));
    settings.delay = std::max(0.0f, arguments.GetFloat("delay").value_or(0.0f));
    settings.ease = Ease::Linear;  // the script eases each component itself
    settings.unscaled = arguments.GetBool("ignoretimescale").value_or(false);
    int loopType = ReadLoopType(arguments);
    // Other numbers leave the loop settings as Configure provided them.
    if (loopType == 1 || loopType == 2) {
        settings.loops = -1;
        settings.loopType = loopType == 1 ? LoopType::Restart : LoopType::Yoyo;
    }
    settings.id = arguments.GetString("name").value_or("");
    // The key is the address of the object's transform, so tweens of different kinds on one object
    // carry the same key.
    settings.targetKey = &object.GetTransform();
    settings.targetLifetime = object.Lifetime();

    selfSpace_ = ReadSelfSpace(arguments);
    local_ = arguments.GetBool("islocal").value_or(false);
    // Some kinds override "islocal". MoveAdd and MoveBy work on the world position because
    // ComputeEnd turns their offset into world axes; RotateAdd and RotateBy follow "space"
    // instead; ShakeRotation, PunchRotation and PunchPosition are local whatever the request says.
    switch (kind_) {
        case ScriptTweenKind::MoveAdd:
        case ScriptTweenKind::MoveBy:
            local_ = false;
            break;
        case ScriptTweenKind::RotateAdd:
        case ScriptTweenKind::RotateBy:
            local_ = selfSpace_;
            break;
        case ScriptTweenKind::ShakeRotation:
        case ScriptTweenKind::PunchRotation:
        case ScriptTweenKind::PunchPosition:
            local_ = true;
            break;
        default:
            break;
    }
    orientToPath_ = arguments.GetBool("orienttopath").value_or(false);
    // If the value is an object, its position is read now, so the target stays where the object
    // was when the request was made.
    vector_ = arguments.GetVector3(VectorKey(kind_));
    const char* axisKeys[3] = {"x", "y", "z"};
    // Single axes are kept apart from the vector because they override its components one at a
    // time later on.
    for (int axis = 0; axis < 3; ++axis)
        axes_[axis] = arguments.GetFloat(axisKeys[axis]);
    if (kind_ == ScriptTweenKind::MoveTo)
        waypoints_ = arguments.GetPath("path");

    if (kind_ == ScriptTweenKind::Value) {
        // The type of "from" decides what is eased, and from_ and to_ must end up holding the same
        // type, since ApplyNumbers reads to_ with std::get, which throws on a mismatch. A missing
        // or unsuitable "to" repeats "from" for colours and vectors but becomes 0 for numbers:
        // from 5 without "to" runs down to 0.
        const HashtableValue* from = arguments.Find("from");
        const HashtableValue* to = arguments.Find("to");
        if (from && from->AsColor()) {
            from_ = *from->AsColor();
            // The variant is tested directly because AsVector3 would also accept an object; "to"
            // may be an object and then supplies its position.
            to_ = to && to->AsColor() ? *to->AsColor() : std::get<Color>(from_);
        } else if (from && std::holds_alternative<Vector3>(from->Get())) {
            from_ = *from->AsVector3();
            to_ = to && to->AsVector3() ? *to->AsVector3() : std::get<Vector3>(from_);
        } else {
            from_ = from ? from->AsFloat().value_or(0.0f) : 0.0f;
            to_ = to ? to->AsFloat().value_or(0.0f) : 0.0f;
        }
        current_ = from_;
    }
    // Made with the tween, so that its steps only write into it.
    sentValue_ = std::visit([](const auto& value) { return SentValues::Take(value); }, current_);

    onStart_ = ReadCall(arguments, "onstart");
    onUpdate_ = ReadCall(arguments, "onupdate");
    onComplete_ = ReadCall(arguments, "oncomplete");
    // These lambdas capture this, so the tween must stay at its address for as long as its
    // settings can be called. A call that is empty isn't hooked up at all.
    if (!onStart_.Empty())
        settings.onStart = [this] { Send(onStart_, false); };
    // Only a Value tween passes the current value to its update call; the other kinds pass the
    // "onupdateparams" argument.
    if (!onUpdate_.Empty())
        settings.onUpdate = [this] { Send(onUpdate_, kind_ == ScriptTweenKind::Value); };
    if (!onComplete_.Empty())
        settings.onComplete = [this] { Send(onComplete_, false); };
}

// Collects one call from three keys: the name itself holds a callback or a method name, name +
// "target" the receiver and name + "params" the argument.
ScriptTween::MethodCall ScriptTween::ReadCall(const Hashtable& arguments, const char* name) {
    MethodCall call;
    // "oncomplete", "oncompletetarget", "oncompleteparams": joined here, not on the heap.
    const std::string_view key(name);
    char joined[32];
    // The view points into joined, which the next use overwrites, so each result must be consumed
    // before calling again. Both suffixes fit: "oncompletetarget" takes 16 of the 32 characters.
    auto with = [&](std::string_view suffix) {
        const size_t size = std::min(key.size(), sizeof joined - suffix.size());
        std::copy_n(key.data(), size, joined);
        std::copy_n(suffix.data(), suffix.size(), joined + size);
        return std::string_view(joined, size + suffix.size());
    };
    if (const HashtableValue* value = arguments.Find(key)) {
        if (const ScriptCallback* function = value->AsCallback()) {
            call.function = *function;
        } else {
            // A value that is neither callback nor text leaves the method name empty.
            call.method = value->AsString().value_or("");
        }
    }
    if (GameObject* target = arguments.GetObject(with("target")))
        call.target = ObjRef<GameObject>(*target);
    if (const HashtableValue* params = arguments.Find(with("params")))
        call.argument = params->ToAny();
    return call;
}

void ScriptTween::Send(const MethodCall& call, bool withValue) const {
    if (withValue) {
        std::visit(
            [this](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                // Writing into the held value avoids building a new std::any at each update; the
                // assignment below covers the case where the type differs.
                if (T* held = std::any_cast<T>(&sentValue_))
                    *held = value;
                else
                    sentValue_ = value;
            },
            current_);
    }
    // For an update with a value this refers to sentValue_ itself, which the next update
    // overwrites, so a callback that wants to keep the value must copy it.
    const std::any& argument = withValue ? sentValue_ : call.argument;
    // A callback takes precedence over the method name, and the target isn't consulted then.
    if (call.function) {
        call.function(argument);
        return;
    }
    // Without a target of its own the call goes to the tweened object; if there is no object to
    // receive it, nothing is sent.
    GameObject* target = call.target ? call.target.Get() : object_.Get();
    if (target != nullptr)
        target->SendMessage(call.method, argument);
}

// Moves and Rotates together pick the transform property for Read and Write, and whatever is in
// neither list is treated as scale. A new moving or rotating kind has to be added here.
bool ScriptTween::Moves() const {
    switch (kind_) {
        case ScriptTweenKind::MoveTo:
        case ScriptTweenKind::MoveFrom:
        case ScriptTweenKind::MoveAdd:
        case ScriptTweenKind::MoveBy:
        case ScriptTweenKind::ShakePosition:
        case ScriptTweenKind::PunchPosition:
            return true;
        default:
            return false;
    }
}

bool ScriptTween::Rotates() const {
    switch (kind_) {
        case ScriptTweenKind::RotateTo:
        case ScriptTweenKind::RotateFrom:
        case ScriptTweenKind::RotateAdd:
        case ScriptTweenKind::RotateBy:
        case ScriptTweenKind::ShakeRotation:
        case ScriptTweenKind::PunchRotation:
            return true;
        default:
            return false;
    }
}

// Must choose property and space exactly as Write does, or a start value read from one would be
// written to another. A missing object yields a default vector.
Vector3 ScriptTween::Read() const {
    GameObject* object = object_.Get();
    if (object == nullptr)
        return {};
    const Transform& transform = object->GetTransform();
    if (Moves())
        return local_ ? transform.LocalPosition() : transform.Position();
    if (Rotates())
        return local_ ? transform.LocalEulerAngles() : transform.EulerAngles();
    return transform.LocalScale();
}

// Does nothing once the object is gone, so a step that outlives it has no effect.
void ScriptTween::Write(Vector3 value) const {
    GameObject* object = object_.Get();
    if (object == nullptr)
        return;
    Transform& transform = object->GetTransform();
    if (Moves()) {
        local_ ? transform.SetLocalPosition(value) : transform.SetPosition(value);
    } else if (Rotates()) {
        local_ ? transform.SetLocalEulerAngles(value) : transform.SetEulerAngles(value);
    } else {
        transform.SetLocalScale(value);
    }
}

Vector3 ScriptTween::ComputeEnd(Vector3 start) const {
    // For the To kinds unspecified parts keep their start value: MoveTo from (1, 0, 3) with only y
    // = 2 ends at (1, 2, 3). For the others unspecified parts count as zero.
    Vector3 given = vector_.value_or(kind_ == ScriptTweenKind::MoveTo || kind_ == ScriptTweenKind::RotateTo ||
                                             kind_ == ScriptTweenKind::ScaleTo
                                         ? start
                                         : Vector3::Zero());
    if (axes_[0])
        given.x = *axes_[0];
    if (axes_[1])
        given.y = *axes_[1];
    if (axes_[2])
        given.z = *axes_[2];
    switch (kind_) {
        case ScriptTweenKind::MoveTo:
        case ScriptTweenKind::ScaleTo:
            return given;
        case ScriptTweenKind::RotateTo:
            return ShortWay(start, given);
        case ScriptTweenKind::MoveAdd:
        case ScriptTweenKind::MoveBy: {
            GameObject* object = object_.Get();
            // In self space the offset is turned by the object's rotation at this moment, so
            // turning during the tween doesn't bend the move.
            Vector3 delta = selfSpace_ && object ? object->GetTransform().Rotation() * given : given;
            return start + delta;
        }
        case ScriptTweenKind::RotateAdd:
            // The sum isn't shortened as in RotateTo, so an amount of 720 makes two full turns.
            return start + given;
        case ScriptTweenKind::RotateBy:
            // An amount of 0.25 adds 90 degrees.
            return start + given * 360.0f;  // amount in whole turns
        case ScriptTweenKind::ScaleAdd:
            return start + given;
        case ScriptTweenKind::ScaleBy:
            // Multiplied per component: a scale of (1, 2, 1) by (2, 2, 2) ends at (2, 4, 2).
            return Vector3::Scale(start, given);
        default:
            return given;  // shakes and punches: the amount
    }
}

// Runs a From tween's setup immediately: the object's present value becomes the end, and the
// object jumps to the given start without waiting for the first step. Repeated calls, or a call
// after the tween has started, do nothing. The kind isn't checked, so only From kinds should come
// here.
void ScriptTween::ApplyFromNow() {
    if (fromApplied_ || Started())
        return;
    // Has to be read before the Write below, which replaces the value the tween must return to.
    Vector3 current = Read();
    Vector3 from = vector_.value_or(current);
    if (axes_[0])
        from.x = *axes_[0];
    if (axes_[1])
        from.y = *axes_[1];
    if (axes_[2])
        from.z = *axes_[2];
    start_ = from;
    end_ = kind_ == ScriptTweenKind::RotateFrom ? ShortWay(from, current) : current;
    fromApplied_ = true;
    // Startup running after this would replace end_ with ComputeEnd's result and lose the value to
    // return to.
    MarkStartupDone();
    Write(start_);
}

void ScriptTween::Startup() {
    // A Value tween got its ends in the constructor and has no transform to read.
    if (kind_ == ScriptTweenKind::Value)
        return;
    // Read when the tween starts rather than when it is made, so changes to the object in between
    // are taken into account.
    start_ = Read();
    end_ = ComputeEnd(start_);
    if (waypoints_) {
        std::vector<Vector3> points;
        points.reserve(waypoints_->size() + 1);
        // The starting position becomes the first point so the object doesn't jump to the first
        // waypoint; three waypoints make a path of four points.
        points.push_back(start_);
        points.insert(points.end(), waypoints_->begin(), waypoints_->end());
        path_ = CatmullRomPath(std::move(points));
    }
}

float ScriptTween::EasedFloat(float start, float end, float progress) const {
    // Returns the end itself at full progress, so rounding, or a registered curve that stops short
    // of its end, can't leave the value slightly off.
    if (progress >= 1.0f)
        return end;
    return ScriptEase::Evaluate(easeType_, start, end, progress);
}

// Components are eased separately because an ease function receives the actual start and end and
// needn't be a plain scaling of the change.
Vector3 ScriptTween::Eased(Vector3 start, Vector3 end, float progress) const {
    return {EasedFloat(start.x, end.x, progress), EasedFloat(start.y, end.y, progress),
            EasedFloat(start.z, end.z, progress)};
}

void ScriptTween::ApplyShake(float progress) const {
    if (progress >= 1.0f) {
        // Puts back the exact captured value, leaving no trace of the shake.
        Write(start_);
        return;
    }
    // Here end_ is the amount, not a destination. Each call draws a new offset per axis, within an
    // amount that shrinks linearly: an amount of 2 at progress 0.25 allows up to 1.5 either way.
    // The ease type has no part in it.
    float fade = 1.0f - progress;
    Vector3 offset{end_.x * Random::Range(-1.0f, 1.0f), end_.y * Random::Range(-1.0f, 1.0f),
                   end_.z * Random::Range(-1.0f, 1.0f)};
    Write(start_ + offset * fade);
}

void ScriptTween::ApplyPunch(float progress) const {
    float t = std::clamp(progress, 0.0f, 1.0f);
    // Two full swings that die away, again with end_ as the amount. For an amount of 1 the offset
    // is 0.875 at t = 0.125 and -0.625 at t = 0.375; at t = 1 the factor 1 - t is zero, which
    // brings the value back to the start.
    Write(start_ + end_ * (std::sin(Mathf::PI * 4.0f * t) * (1.0f - t)));
}

void ScriptTween::ApplyPath(float progress) const {
    GameObject* object = object_.Get();
    if (object == nullptr)
        return;
    // Easing is applied to the position along the path, so an overshooting ease can ask for points
    // beyond either end.
    float along = EasedFloat(0.0f, 1.0f, progress);
    Vector3 position = path_.Evaluate(along);
    Write(position);
    if (!orientToPath_)
        return;
    constexpr float Ahead = 0.01f;
    // The heading comes from a point slightly ahead, or slightly behind when that would pass the
    // end: at 0.995 it compares 0.985 with 0.995. Both branches subtract in the direction of
    // travel.
    Vector3 direction = along + Ahead <= 1.0f ? path_.Evaluate(along + Ahead) - position
                                              : position - path_.Evaluate(along - Ahead);
    // Points that nearly coincide give no usable direction, so the last rotation is kept.
    if (direction.SqrMagnitude() < 1e-12f)
        return;
    Quaternion facing = Quaternion::LookRotation(direction.Normalized());
    // The path runs in the space Write uses, so its heading is applied in that same space.
    local_ ? object->GetTransform().SetLocalRotation(facing) : object->GetTransform().SetRotation(facing);
}

void ScriptTween::ApplyNumbers(float progress) {
    // Only current_ changes here. Send reads it for the update call, so that call reports this
    // step's value only if it comes after ApplyValue.
    if (auto* from = std::get_if<float>(&from_)) {
        current_ = EasedFloat(*from, std::get<float>(to_), progress);
    } else if (auto* fromVector = std::get_if<Vector3>(&from_)) {
        current_ = Eased(*fromVector, std::get<Vector3>(to_), progress);
    } else {
        const Color& from = std::get<Color>(from_);
        const Color& to = std::get<Color>(to_);
        current_ = Color{EasedFloat(from.r, to.r, progress), EasedFloat(from.g, to.g, progress),
                         EasedFloat(from.b, to.b, progress), EasedFloat(from.a, to.a, progress)};
    }
}

// Expects progress that hasn't been eased, which is why the constructor sets the core's ease to
// Linear. Neither loop type chosen there adds up over cycles, so increments plays no part.
void ScriptTween::ApplyValue(float progress, int increments) {
    (void)increments;
    switch (kind_) {
        case ScriptTweenKind::Value:
            ApplyNumbers(progress);
            return;
        case ScriptTweenKind::ShakePosition:
        case ScriptTweenKind::ShakeRotation:
        case ScriptTweenKind::ShakeScale:
            ApplyShake(progress);
            return;
        case ScriptTweenKind::PunchPosition:
        case ScriptTweenKind::PunchRotation:
        case ScriptTweenKind::PunchScale:
            ApplyPunch(progress);
            return;
        default:
            break;
    }
    // An empty "path" falls through to the straight move toward end_.
    if (waypoints_ && !waypoints_->empty()) {
        ApplyPath(progress);
        return;
    }
    // Covers the To, From, Add and By kinds alike, since Startup or ApplyFromNow has already
    // reduced them to a start and an end.
    Write(Eased(start_, end_, progress));
    if (orientToPath_ && kind_ == ScriptTweenKind::MoveTo) {
        Vector3 direction = end_ - start_;
        GameObject* object = object_.Get();
        // A move of practically no length has no direction to face, so the rotation is left alone.
        if (object && direction.SqrMagnitude() > 1e-12f) {
            object->GetTransform().SetRotation(Quaternion::LookRotation(direction.Normalized()));
        }
    }
}

}  // namespace engine
