#pragma once

#include <string>

#include "data/tables/base/TableClass.h"

// A table filled from one row-group asset, each row under its key column, in asset order.
template <typename Row, typename Key>
class StandardTable : public TableClass<Row, Key> {
public:
    StandardTable(const char* tableName, const char* resourcePath, Key Row::*keyColumn)
        : tableName_(tableName), resourcePath_(resourcePath), keyColumn_(keyColumn) {}

    // Defined in StandardTableInit.h and compiled once, in the file that defines the tables.
    bool Init() override;

    const char* ResourcePath() const { return resourcePath_; }

protected:
    const char* TableName() const override { return tableName_; }

private:
    const char* tableName_;
    const char* resourcePath_;
    Key Row::*keyColumn_;
};
