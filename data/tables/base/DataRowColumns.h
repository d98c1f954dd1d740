#pragma once

#include <tuple>

#include "engine/text/JsonField.h"

// DATA_COLUMNS(Type, ("id", Id), ("item1_id", Item1_Id), ...) inside a row struct lists its
// worksheet columns in order: the column name as the sheet spells it, then the member that holds it.
#define DATA_COLUMN_ENTRY(column) DATA_COLUMN_ENTRY_PAIR column
#define DATA_COLUMN_ENTRY_PAIR(name, member) ::engine::MakeJsonField(name, &JsonSelf::member)

// A template, like BRIM_JSON_FIELDS, so that its tuple is built only where a reader asks for it.
#define DATA_COLUMNS(Type, ...)                                                     \
    template <typename JsonSelf = Type>                                             \
    static auto JsonFields() {                                                      \
        return std::make_tuple(BRIM_JSON_FOR_EACH(DATA_COLUMN_ENTRY, __VA_ARGS__)); \
    }
