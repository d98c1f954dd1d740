#pragma once

#include <tuple>
#include <type_traits>

namespace engine {

// One stored member of a record: its JSON name and the member it reads into and writes from.
template <typename Record, typename Member>
struct JsonField {
    const char* name;
    Member Record::*member;
};

template <typename Record, typename Member>
constexpr JsonField<Record, Member> MakeJsonField(const char* name, Member Record::*member) {
    return {name, member};
}

// A member that is written after the stored ones but never read back (a derived flag).
template <typename Record, typename Getter>
struct JsonWrittenField {
    const char* name;
    Getter getter;
};

template <typename Record, typename Getter>
constexpr JsonWrittenField<Record, Getter> MakeJsonWrittenField(const char* name, Getter getter) {
    return {name, getter};
}

// Where the JSON codec finds a record's fields: T::JsonFields() by default. Specialise it to give
// fields to a type that cannot have the static member (types of other modules).
template <typename T>
struct JsonRecordTraits {};

template <typename T>
requires requires {
    T::JsonFields();
}
struct JsonRecordTraits<T> {
    static auto Fields() { return T::JsonFields(); }
};

template <typename T>
concept JsonRecord = requires {
    JsonRecordTraits<T>::Fields();
};

}  // namespace engine

// BRIM_JSON_FIELDS(Type, a, b, c) inside a struct declares its stored members in this order;
// each member's JSON name is its C++ name:
//
//   struct ItemValueStateData {
//       int ID = 0;
//       int Cnt = 0;
//       BRIM_JSON_FIELDS(ItemValueStateData, ID, Cnt)
//   };
//
// Members after the stored ones that are written but never read (derived flags) come from an
// optional static JsonWrittenFields() returning a tuple of MakeJsonWrittenField<Type>(name, getter).
#define BRIM_JSON_PARENS ()
#define BRIM_JSON_EXPAND(...) \
    BRIM_JSON_EXPAND3(BRIM_JSON_EXPAND3(BRIM_JSON_EXPAND3(BRIM_JSON_EXPAND3(__VA_ARGS__))))
#define BRIM_JSON_EXPAND3(...) \
    BRIM_JSON_EXPAND2(BRIM_JSON_EXPAND2(BRIM_JSON_EXPAND2(BRIM_JSON_EXPAND2(__VA_ARGS__))))
#define BRIM_JSON_EXPAND2(...) \
    BRIM_JSON_EXPAND1(BRIM_JSON_EXPAND1(BRIM_JSON_EXPAND1(BRIM_JSON_EXPAND1(__VA_ARGS__))))
#define BRIM_JSON_EXPAND1(...) __VA_ARGS__
#define BRIM_JSON_FOR_EACH(macro, ...) \
    __VA_OPT__(BRIM_JSON_EXPAND(BRIM_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define BRIM_JSON_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(, BRIM_JSON_FOR_EACH_AGAIN BRIM_JSON_PARENS(macro, __VA_ARGS__))
#define BRIM_JSON_FOR_EACH_AGAIN() BRIM_JSON_FOR_EACH_STEP
#define BRIM_JSON_FIELD_ENTRY(member) ::engine::MakeJsonField(#member, &JsonSelf::member)

// The list is a template so that its tuple is built only where a reader or writer asks for it.
#define BRIM_JSON_FIELDS(Type, ...)                                                     \
    template <typename JsonSelf = Type>                                                 \
    static auto JsonFields() {                                                          \
        return std::make_tuple(BRIM_JSON_FOR_EACH(BRIM_JSON_FIELD_ENTRY, __VA_ARGS__)); \
    }
