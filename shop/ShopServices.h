#pragma once

#include <memory>

#include "shop/payment/IPaymentStore.h"

// Where the shop finds the store it asks before every payment: the desktop's stand-in until a
// platform store is registered (a test sets its own; null puts the stand-in back, and so does an
// engine reset).
class ShopServices {
public:
    static std::shared_ptr<IPaymentStore> PaymentStore();
    static void SetPaymentStore(std::shared_ptr<IPaymentStore> store);
};
