#pragma once

#include <string>
#include <utility>

#include "data/tables/base/DataGroupLoader.h"
#include "data/tables/base/TableClass.h"
#include "engine/base/Log.h"

// A table filled from one row-group asset, each row under its key column, in asset order.
template <typename Row, typename Key>
class StandardTable : public TableClass<Row, Key> {
public:
    StandardTable(const char* tableName, const char* resourcePath, Key Row::*keyColumn)
        : tableName_(tableName), resourcePath_(resourcePath), keyColumn_(keyColumn) {}

    bool Init() override {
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

    const char* ResourcePath() const { return resourcePath_; }

protected:
    const char* TableName() const override { return tableName_; }

private:
    const char* tableName_;
    const char* resourcePath_;
    Key Row::*keyColumn_;
};
