#pragma once

#include <string>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"
#include "shop/rules/ShopProductKind.h"

// The steps both purchase managers share.
class PurchaseSteps {
public:
    // Taken for the whole of one purchase (or re-send); a second one meanwhile is refused.
    class Lock {
    public:
        explicit Lock(bool& busy) : busy_(busy), taken_(!busy) { busy_ = true; }
        ~Lock() {
            if (taken_)
                busy_ = false;
        }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        bool Taken() const { return taken_; }

    private:
        bool& busy_;
        bool taken_;
    };

    // The refusal of a purchase asked for while another one runs (100, nothing changes).
    static ServerAPIResult Busy(const std::string& productID);
    // The refusal of a product whose row is missing or not sellable (100), logged.
    static ServerAPIResult NotSold(const std::string& productID, const std::string& reason);

    // A payment check refused for a short balance: music coins (102) and money (103) open the
    // item-shortage popup with the whole price as the need (the popup works out the shortfall); the
    // failure handlers show nothing more for them. Gems and moonstones are left to their handlers. The
    // popup fills with gems, so a product that gives gems is never offered it: its short balance shows
    // the currency's own message instead.
    static void ShowShortage(int failCode, int price, bool givesGems = false);
    // The product gives gems (a gem product of gems, a gift pack with gems in a slot).
    static bool GivesGems(ShopProductKind kind, const std::string& productID);

    // The store's consent to the payment: 0 confirmed, 105 declined, 106 held pending, 100 refused.
    static engine::Task<int> Consent(ShopProductKind kind, std::string productID, int pay, int price);

    // The payment test of a purchase: the balance (a short one shown by ShowShortage), then, only for
    // what the balance covers, the store's consent. 0 when both pass, otherwise the first failure code.
    static engine::Task<int> TestPayment(ShopProductKind kind, std::string productID, int pay, int price);
};
