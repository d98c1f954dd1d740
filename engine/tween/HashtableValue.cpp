/*
 * Reads the variant behind a Hashtable value as the type a caller asks for, giving nullopt or null
 * when the held type doesn't fit. A few conversions are allowed, and ToAny repacks the value as a
 * message argument.
 */
#include "engine/tween/HashtableValue.h"

#include "engine/core/Transform.h"

namespace engine {

std::optional<float> HashtableValue::AsFloat() const {
    if (auto* f = std::get_if<float>(&storage_))
        return *f;
    if (auto* i = std::get_if<int>(&storage_))
        return static_cast<float>(*i);
    return std::nullopt;
}

std::optional<int> HashtableValue::AsInt() const {
    if (auto* i = std::get_if<int>(&storage_))
        return *i;
    // The fraction is cut toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto* f = std::get_if<float>(&storage_))
        return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&storage_))
        return *b ? 1 : 0;
    return std::nullopt;
}

std::optional<bool> HashtableValue::AsBool() const {
    if (auto* b = std::get_if<bool>(&storage_))
        return *b;
    // Any non-zero int is true; a float is not accepted as a flag.
    if (auto* i = std::get_if<int>(&storage_))
        return *i != 0;
    return std::nullopt;
}

// Numbers are not turned into text, which lets callers tell a name from a numeric code by trying
// this first.
std::optional<std::string> HashtableValue::AsString() const {
    if (auto* s = std::get_if<std::string>(&storage_))
        return *s;
    return std::nullopt;
}

std::optional<Vector3> HashtableValue::AsVector3() const {
    if (auto* v = std::get_if<Vector3>(&storage_))
        return *v;
    // The position is sampled at this call, so the result doesn't follow the object afterwards.
    if (GameObject* object = AsObject())
        return object->GetTransform().Position();
    return std::nullopt;
}

std::optional<Color> HashtableValue::AsColor() const {
    if (auto* c = std::get_if<Color>(&storage_))
        return *c;
    return std::nullopt;
}

GameObject* HashtableValue::AsObject() const {
    if (auto* o = std::get_if<ObjRef<GameObject>>(&storage_))
        return o->Get();
    return nullptr;
}

std::optional<std::vector<Vector3>> HashtableValue::AsPath() const {
    if (auto* p = std::get_if<std::vector<Vector3>>(&storage_))
        return *p;
    return std::nullopt;
}

std::any HashtableValue::ToAny() const {
    return std::visit(
        [](const auto& value) -> std::any {
            using T = std::decay_t<decltype(value)>;
            // An object is passed on as a plain pointer, so receivers cast to GameObject* and not
            // to ObjRef. The branch must be constexpr because the other held types have no Get().
            if constexpr (std::is_same_v<T, ObjRef<GameObject>>) {
                return value.Get();
            } else {
                return value;
            }
        },
        storage_);
}

}  // namespace engine
