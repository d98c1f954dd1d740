/*
 * Answers questions about one search point from its row. The two attribute queries go through
 * RowOrWarn, so an absent key is logged, while IsHide looks the row up directly and takes an
 * absent key as an ordinary hidden point.
 */
#include "data/tables/tasks/SearchPointTable.h"

#include <algorithm>
#include <string>

bool SearchPointTable::Is2Attribute(int id) const {
    const SearchPointData* row = RowOrWarn(id);
    return row != nullptr && row->Attribute1 != Attribute_None && row->Attribute2 != Attribute_None;
}

std::optional<int> SearchPointTable::GetMaxerAttribute(int id) const {
    const SearchPointData* row = RowOrWarn(id);
    if (row == nullptr) {
        return std::nullopt;
    }
    // The values are compared without looking at Attribute1 or Attribute2: 30 and 50 give 50.
    return std::max(row->Attribute1_Value, row->Attribute2_Value);
}

bool SearchPointTable::IsHide(int id) const {
    const SearchPointData* row = GetData(id);
    return row == nullptr || row->Hide == -1;
}

const SearchPointData* SearchPointTable::RowOrWarn(int id) const {
    const SearchPointData* row = GetData(id);
    if (row == nullptr) {
        engine::Log::Warning("SearchPointTable: no search point " + std::to_string(id));
    }
    return row;
}
