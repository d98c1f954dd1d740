#pragma once

#include <string>
#include <vector>

#include "data/tables/shop/IAP_SongPackData.h"
#include "data/tables/shop/ShopProductTable.h"

// The song packs and single songs.
class IAP_SongPackTable : public ShopProductTable<IAP_SongPackData> {
public:
    IAP_SongPackTable()
        : ShopProductTable("IAP_SongPackTable", "GData/IAP_SongPackDataGroup", &IAP_SongPackData::Id) {}

    // True when `id` is a pack holding only its first song.
    bool IsSingle(const std::string& id) const {
        const IAP_SongPackData* row = GetData(id);
        return row != nullptr && row->Song2 == -1 && row->Song3 == -1 && row->Song4 == -1;
    }
};
