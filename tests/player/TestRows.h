#pragma once

#include <unordered_map>
#include <utility>

#include "data/tables/base/TableClass.h"

namespace player_test {

// Puts rows into the game's loaded tables (adding a key, or replacing its row in place).
template <typename Row, typename Key>
struct TableAccess : TableClass<Row, Key> {
    using TableClass<Row, Key>::AddData;
    using TableClass<Row, Key>::TableData;
};

template <typename Row, typename Key>
void PutRow(TableClass<Row, Key>& table, const Key& key, Row row) {
    auto rows = &TableAccess<Row, Key>::TableData;
    auto& data = table.*rows;
    auto found = data.find(key);
    if (found != data.end()) {
        found->second = std::move(row);
        return;
    }
    auto add = &TableAccess<Row, Key>::AddData;
    (table.*add)(key, std::move(row));
}

}  // namespace player_test
