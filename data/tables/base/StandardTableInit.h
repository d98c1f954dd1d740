#pragma once

#include <string>
#include <utility>

#include "data/tables/base/DataGroupLoader.h"
#include "data/tables/base/StandardTable.h"
#include "engine/base/Log.h"

// The row reader of a standard table. Only the file that defines the tables includes it, and
// instantiates it there for each table, so the readers are compiled once.
template <typename Row, typename Key>
bool StandardTable<Row, Key>::Init() {
    this->ClearData();
    auto loaded = DataGroupLoader::Load<Row>(resourcePath_);
    if (!loaded.Ok()) {
        engine::Log::Error(std::string(tableName_) + ": " + loaded.error);
        return false;
    }
    for (auto& row : loaded.group->dataArray) {
        const Key key = row.*keyColumn_;
        if (!this->AddData(key, std::move(row))) {
            return false;
        }
    }
    return true;
}
