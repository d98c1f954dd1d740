#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "net/wire/RequestRecords.h"
#include "net/wire/SaveRecords.h"
#include "net/wire/WireTypes.h"
#include "shop/rules/ShopProductKind.h"
#include "tools/devserver/PlayerInfoRules.h"

// The shop's purchases on a user's server state, by the device's own rules (ShopGrants over the
// device's ledger, with the state made the live save): the price and the grant come from the game's tables,
// never from the request. A purchase record names its product, the island its per-island grants go to, and a
// transaction id of the product ("<product id>_..."); a transaction id applied before is answered with the
// state as it is and applies nothing again. The re-send carries the gzip of the JSON list of pending records:
// each is applied as its own purchase (the product's kind found by its id), those applied before
// are skipped. Needs the data tables.
class ShopRules {
public:
    using Refusal = PlayerInfoRules::Refusal;

    static constexpr size_t MaxTransactionBytes = 256;
    static constexpr size_t MaxResendBytes = 256u * 1024u;
    static constexpr size_t MaxResendRecords = 200;
    static constexpr size_t RememberedTransactions = 5000;
    static constexpr int32_t MaxMapID = 63;

    // `applied` holds the user's transaction ids; the new one is appended when the purchase applied.
    static std::optional<Refusal> Buy(wire::ApiSaveData& state, std::vector<std::string>& applied,
                                      ShopProductKind kind, const wire::IAP_TraData& record);
    static std::optional<Refusal> Resend(wire::ApiSaveData& state, std::vector<std::string>& applied,
                                         const wire::NullableBytes& data);
};
