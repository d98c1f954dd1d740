#pragma once

#include <type_traits>
#include <utility>

// A static name that stands for a value kept by its owner (a field of the current play session, or
// of the song selection): it reads and writes that value, so `MGSysteam::Pause = true;`,
// `if (MGSysteam::Pause)` and `MGSysteam::musicScore->Miss` keep their form while the state lives in
// the object that owns it. `Access` returns a reference to the value.
template <auto Access>
class ForwardedField {
public:
    using Value = std::remove_reference_t<decltype(Access())>;

    operator Value&() const { return Access(); }
    Value& operator()() const { return Access(); }
    Value* operator->() const { return &Access(); }
    template <typename U>
    requires std::is_assignable_v<Value&, U&&>
    const ForwardedField& operator=(U&& value) const {
        Access() = std::forward<U>(value);
        return *this;
    }
    // Lists walk as themselves: `for (auto& row : MGSysteam::GameNoteDatas)`.
    auto begin() const requires requires(Value& value) { value.begin(); }
    { return Access().begin(); }
    auto end() const requires requires(Value& value) { value.end(); }
    { return Access().end(); }
};

// The same for a value its owner hands out and takes back by copy (`Get` and `Set`).
template <auto Get, auto Set>
class ForwardedValue {
public:
    using Value = std::remove_cvref_t<decltype(Get())>;

    operator Value() const { return Get(); }
    Value operator()() const { return Get(); }
    const ForwardedValue& operator=(Value value) const {
        Set(value);
        return *this;
    }
};
