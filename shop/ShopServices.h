#pragma once

#include <memory>

#include "shop/payment/IPaymentStore.h"

// Where the shop finds the store it asks before every payment: the store's desktop form
// (DesktopPaymentStore, filled by the shop's set-up) or a platform's (a test sets its own). Reading the
// slot unfilled stops the program with its name; null empties it, and so does an engine reset.
class ShopServices {
public:
    static std::shared_ptr<IPaymentStore> PaymentStore();
    static void SetPaymentStore(std::shared_ptr<IPaymentStore> store);
};
