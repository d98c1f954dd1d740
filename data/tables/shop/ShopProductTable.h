#pragma once

#include <optional>
#include <string>
#include <utility>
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

    using StandardTable<Row, std::string>::StandardTable;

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
    // Takes out every row the reason function names a reason for, and hands each key and reason on.
    template <typename Reason, typename Report>
    void RemoveRowsWhere(Reason reason, Report report) {
        std::vector<std::pair<std::string, std::string>> removed;
        for (const std::string& key : this->ListID()) {
            if (std::optional<std::string> why = reason(*this->GetData(key)))
                removed.emplace_back(key, std::move(*why));
        }
        for (auto& [key, why] : removed) {
            this->RemoveData(key);
            report(key, why);
        }
    }

    // Keys, in load order, of the products offered only on this build's store.
    std::vector<std::string> IAP_List() const {
        const int store = BuildPlatform();
        return this->KeysWhere([&](const Row& row) { return row.Platform == store; });
    }
};
