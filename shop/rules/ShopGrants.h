#pragma once

#include <optional>
#include <string>

#include "shop/rules/IShopLedger.h"
#include "shop/rules/ShopProductKind.h"

struct IAP_GemData;

// A product as a purchase reads its row: what it costs.
struct ShopOffer {
    ShopProductKind kind = ShopProductKind::SongPack;
    std::string productID;
    int pay = 0;
    int price = 0;
};

// A refused purchase: the failure code and the reason.
struct ShopRefusal {
    int code = 0;
    std::string reason;
};

// The shop's rules, the same in both modes: which rows are sold, the payment, and what each product
// kind grants. The device runs them on its save, the development server on the user's state.
//   song pack  its songs unlocked, recorded as bought
//   gift pack  its three slots (an equipment item as one piece of quality 2), recorded
//   gems       the item times the amount, on the first purchase with the bonus percent, recorded
//   treasure   a draw: one equipment piece and randomitem1 candidates, or randomitem2 candidates
//   avatar     the avatar, recorded
//   character  the character joins
//   chart      the chart of its difficulty unlocked, recorded
//   island     recorded as bought (owning the product unlocks the island)
class ShopGrants {
public:
    static constexpr int RefusedCode = 100;

    // The row of the product: its offer, or the refusal (100) when the kind's table has no sellable
    // row of that id.
    static std::optional<ShopOffer> Offer(ShopProductKind kind, const std::string& productID,
                                          ShopRefusal* refusal = nullptr);
    // 101 gems, 102 music coins, 103 money, 104 moonstones; 100 for any other pay kind.
    static int ShortBalanceCode(int pay);
    // 0 when the ledger holds the price; else the short balance's code, and 100 for a pay kind that
    // is no in-game currency (a real-money product is never sold here).
    static int PayCheck(IShopLedger& ledger, int pay, int price);
    // The test and the spend in one step: 0 when paid, else the code of PayCheck.
    static int Pay(IShopLedger& ledger, int mapID, int pay, int price);

    // What a paid product grants, into the ledger; the gem count of a gem product (0 for the others).
    static int Grant(IShopLedger& ledger, const ShopOffer& offer, int mapID);
    // The purchase's check alone (the row and the balance); nothing changes.
    static std::optional<ShopRefusal> CheckPurchase(IShopLedger& ledger, ShopProductKind kind,
                                                    const std::string& productID);
    // The whole purchase: the row, the payment, the grant. Nothing when it was bought.
    static std::optional<ShopRefusal> Purchase(IShopLedger& ledger, ShopProductKind kind,
                                               const std::string& productID, int mapID);

    // The gems a gem product gives: with the first-purchase bonus ((bonus / 100 + 1) x amount in single
    // precision, halves to even) while `firstPurchase`, else the amount.
    static int GemCount(const IAP_GemData& row, bool firstPurchase);
    // The bonus alone (bonus / 100 x amount, halves to even), as the card announces it.
    static int GemBonus(const IAP_GemData& row);
};
