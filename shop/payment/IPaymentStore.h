#pragma once

#include <string>

#include "engine/tasks/Task.h"

// One payment the store is asked to take: the product, its name as the player reads it, the pay kind
// (1 gems, 2 music coins, 3 money, 4 moonstones; any other is real money) and the price.
struct PaymentRequest {
    std::string productID;
    std::string productName;
    int pay = 0;
    int price = 0;
};

// The store's answer: the player confirmed, declined, the store refused, or it holds the payment
// unconfirmed. Only a confirmed payment is charged.
enum class PaymentOutcome { Confirmed, Cancelled, Failed, Pending };

// The platform's store, which answers for a payment before the shop charges it.
// Every purchase of both modes asks it once the balance covers the price (the repeat of a timed-out
// purchase does not ask again). Registered in ShopServices; this desktop has no store, so its form is
// DesktopPaymentStore.
class IPaymentStore {
public:
    virtual ~IPaymentStore() = default;
    virtual engine::Task<PaymentOutcome> Confirm(PaymentRequest request) = 0;
};
