#pragma once

#include <string>
#include <vector>

#include "data/tables/base/StandardTable.h"
#include "engine/base/Platform.h"

// A table of shop products keyed by product id, each offered on every platform or on one store.
template <typename Row>
class ShopProductTable : public StandardTable<Row, std::string> {
public:
    static constexpr int Platform_All = 0;
    static constexpr int Platform_Google = 1;
    static constexpr int Platform_Apple = 2;

    // The currencies a product's `pay` names: 0 cash, 1 gems, 2 music coins, 3 money, 4 moonstones.
    static constexpr int Pay_Cash = 0;
    static constexpr int Pay_Gem = 1;
    static constexpr int Pay_MusicCoin = 2;
    static constexpr int Pay_Money = 3;
    static constexpr int Pay_Moonstone = 4;

    using StandardTable<Row, std::string>::StandardTable;

    // The wallet item a product's `pay` takes (0 for cash and unknown currencies).
    static constexpr int CurrencyItem(int pay) {
        switch (pay) {
            case Pay_Gem:
                return 100001;
            case Pay_MusicCoin:
                return 100004;
            case Pay_Money:
                return 100000;
            case Pay_Moonstone:
                return 100009;
            default:
                return 0;
        }
    }

    // The store of this build: Apple on iPhones, Google everywhere else.
    static int BuildPlatform() {
        return engine::Platform::Kind() == engine::PlatformKind::IPhone ? Platform_Apple : Platform_Google;
    }

    // Keys, in load order, of the products offered on this build's platform.
    std::vector<std::string> PlatformIDList() const {
        const int store = BuildPlatform();
        return this->KeysWhere(
            [&](const Row& row) { return row.Platform == Platform_All || row.Platform == store; });
    }
    // Keys, in load order, of the products offered only on this build's store.
    std::vector<std::string> IAP_List() const {
        const int store = BuildPlatform();
        return this->KeysWhere([&](const Row& row) { return row.Platform == store; });
    }
};
