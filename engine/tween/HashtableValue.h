#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"

namespace engine {

// A callback given in place of a method name; receives the same argument SendMessage would.
using ScriptCallback = std::function<void(const std::any& argument)>;

// One value of a Hashtable: a number, flag, text, vector, colour, object, path or callback.
class HashtableValue {
public:
    using Storage = std::variant<bool, int, float, std::string, Vector3, Color, ObjRef<GameObject>,
                                 std::vector<Vector3>, ScriptCallback>;

    HashtableValue(bool value) : storage_(value) {}                             // NOLINT
    HashtableValue(int value) : storage_(value) {}                              // NOLINT
    HashtableValue(float value) : storage_(value) {}                            // NOLINT
    HashtableValue(double value) : storage_(static_cast<float>(value)) {}       // NOLINT
    HashtableValue(const char* value) : storage_(std::string(value)) {}         // NOLINT
    HashtableValue(std::string value) : storage_(std::move(value)) {}           // NOLINT
    HashtableValue(Vector3 value) : storage_(value) {}                          // NOLINT
    HashtableValue(Vector2 value) : storage_(Vector3(value)) {}                 // NOLINT
    HashtableValue(Color value) : storage_(value) {}                            // NOLINT
    HashtableValue(GameObject& value) : storage_(ObjRef<GameObject>(value)) {}  // NOLINT
    HashtableValue(ObjRef<GameObject> value) : storage_(std::move(value)) {}    // NOLINT
    HashtableValue(std::vector<Vector3> value) : storage_(std::move(value)) {}  // NOLINT
    template <typename F>
    requires std::invocable<F&, const std::any&> &&
        (!std::convertible_to<F, std::string>)HashtableValue(F callback)
        : storage_(ScriptCallback(std::move(callback))) {}  // NOLINT

    const Storage& Get() const { return storage_; }

    // Numbers convert between int and float; a flag reads as 0 or 1 only through AsInt.
    std::optional<float> AsFloat() const;
    std::optional<int> AsInt() const;
    std::optional<bool> AsBool() const;
    std::optional<std::string> AsString() const;
    // A vector, or the world position of an object.
    std::optional<Vector3> AsVector3() const;
    std::optional<Color> AsColor() const;
    GameObject* AsObject() const;
    std::optional<std::vector<Vector3>> AsPath() const;
    const ScriptCallback* AsCallback() const { return std::get_if<ScriptCallback>(&storage_); }
    // The value as SendMessage's argument.
    std::any ToAny() const;

private:
    Storage storage_;
};

}  // namespace engine
