/*
 * Applies shop purchases to a stored user state, either one record at a time or as a zipped batch.
 * Both ways lead through Apply, which validates the record, stops at a transaction id seen before,
 * and only then checks and carries out the purchase on the live state. The caller's list of
 * applied ids is what makes a repeated request harmless, so it has to be kept together with the
 * state.
 */
#include "tools/devserver/ShopRules.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <nlohmann/json.hpp>
#include <span>

#include "engine/text/Gzip.h"
#include "shop/rules/ShopGrants.h"
#include "shop/rules/ShopLedger_Save.h"
#include "tools/devserver/IslandFamilyRules.h"

namespace {

using Refusal = ShopRules::Refusal;

constexpr int32_t RefusedCode = ShopGrants::RefusedCode;

// Works on the record's text and numbers alone, before any state is made live. The kind must match
// the one the product id itself yields, so a product cannot be bought as another kind.
std::optional<Refusal> CheckRecord(ShopProductKind kind, const std::string& productID,
                                   const std::string& transactionID, int32_t mapID) {
    if (productID.empty() || ShopKindOf(productID) != kind)
        return Refusal{RefusedCode, "no product " + productID + " of this kind"};
    // The id needs at least one character after the underscore: for product p1, p1_7 passes, while
    // p1_ is refused because its length 3 is not above 2 + 1.
    if (transactionID.size() <= productID.size() + 1 ||
        transactionID.size() > ShopRules::MaxTransactionBytes || !transactionID.starts_with(productID + "_"))
        return Refusal{RefusedCode, "the transaction id is not one of " + productID};
    if (mapID < 0 || mapID > ShopRules::MaxMapID)
        return Refusal{RefusedCode, "island " + std::to_string(mapID) + " does not exist"};
    return std::nullopt;
}

bool Applied(const std::vector<std::string>& applied, const std::string& transactionID) {
    return std::find(applied.begin(), applied.end(), transactionID) != applied.end();
}

// Ids are appended in order, so the front one is the oldest. Adding to a full list of 5000 drops
// that one and keeps the size at 5000.
void Remember(std::vector<std::string>& applied, std::string transactionID) {
    applied.push_back(std::move(transactionID));
    if (applied.size() > ShopRules::RememberedTransactions)
        applied.erase(applied.begin());
}

// Returns nothing both when the purchase was applied and when its id was applied earlier; callers
// see the two as the same success.
std::optional<Refusal> Apply(wire::ApiSaveData& state, std::vector<std::string>& applied,
                             ShopProductKind kind, const std::string& productID,
                             const std::string& transactionID, int32_t mapID) {
    if (std::optional<Refusal> refused = CheckRecord(kind, productID, transactionID, mapID))
        return refused;
    if (Applied(applied, transactionID))
        return std::nullopt;
    // The device's own purchase on the user's state made live.
    const IslandFamilyRules::Outcome outcome = IslandFamilyRules::Run(
        state,
        [&] {
            ShopLedger_Save ledger;
            const std::optional<ShopRefusal> refused = ShopGrants::CheckPurchase(ledger, kind, productID);
            return refused ? ServerAPIResult::Fail(refused->code, refused->reason)
                           : ServerAPIResult::Success();
        },
        [&] {
            ShopLedger_Save ledger;
            ShopGrants::Purchase(ledger, kind, productID, mapID);
        });
    if (outcome.refusal)
        return outcome.refusal;
    // Recorded only after the purchase went through, so a refused transaction can be sent again
    // under the same id.
    Remember(applied, transactionID);
    return std::nullopt;
}

}  // namespace

// A missing product or transaction id becomes an empty string, which CheckRecord refuses.
std::optional<Refusal> ShopRules::Buy(wire::ApiSaveData& state, std::vector<std::string>& applied,
                                      ShopProductKind kind, const wire::IAP_TraData& record) {
    return Apply(state, applied, kind, record.ProductID.value_or(std::string()),
                 record.TransactionID.value_or(std::string()), record.MapID);
}

// Refuses the call when the stream, the list or a record's shape does not read. A record that
// reads but names an unknown product or island, or whose purchase is refused, is only logged, and
// the loop goes on to the next one.
std::optional<Refusal> ShopRules::Resend(wire::ApiSaveData& state, std::vector<std::string>& applied,
                                         const wire::NullableBytes& data) {
    if (!data || data->empty() || data->size() > MaxResendBytes)
        return Refusal{RefusedCode, "the pending purchases are no gzip stream of at most 256 KiB"};
    std::vector<uint8_t> bytes(data->size());
    std::memcpy(bytes.data(), data->data(), data->size());
    // The unzipped text has its own limit of 256 KiB * 8 = 2 MiB, since the compressed size says
    // little about how far a stream expands.
    const engine::GzipTextResult text = engine::Gzip::DecompressText(bytes, MaxResendBytes * 8);
    if (!text.Ok())
        return Refusal{RefusedCode, "the pending purchases do not unzip"};
    // Exceptions are turned off for the parse; malformed text comes back as a discarded value,
    // tested next.
    const nlohmann::json list = nlohmann::json::parse(*text.text, nullptr, false);
    if (list.is_discarded() || !list.is_array() || list.size() > MaxResendRecords)
        return Refusal{RefusedCode, "the pending purchases are no list of at most 200 records"};
    for (const nlohmann::json& record : list) {
        const bool readable = record.is_object() && record.contains("ProductID") &&
                              record["ProductID"].is_string() && record.contains("TransactionID") &&
                              record["TransactionID"].is_string() && record.contains("MapID") &&
                              record["MapID"].is_number_integer();
        if (!readable)
            return Refusal{RefusedCode, "a pending purchase does not read"};
        const std::string productID = record["ProductID"].get<std::string>();
        const std::optional<ShopProductKind> kind = ShopKindOf(productID);
        // Read as 64 bits and range-checked before the cast to int32_t below. Narrowed first,
        // 4294967297 would turn into island 1 and pass.
        const int64_t mapID = record["MapID"].get<int64_t>();
        if (!kind || mapID < 0 || mapID > MaxMapID) {
            std::cerr << "devserver: a re-sent purchase of " << productID << " is skipped\n";
            continue;
        }
        const std::optional<Refusal> refused =
            Apply(state, applied, *kind, productID, record["TransactionID"].get<std::string>(),
                  static_cast<int32_t>(mapID));
        if (refused)
            std::cerr << "devserver: a re-sent purchase of " << productID
                      << " is refused: " << refused->message << "\n";
    }
    return std::nullopt;
}
