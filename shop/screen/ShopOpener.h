#pragma once

#include "screens/lobby/services/IShopOpener.h"

// Opens the shop screen MainUI_IAP on its start tab or the tab given.
class ShopOpener final : public IShopOpener {
public:
    engine::Task<bool> Open(int pageId, std::function<void()> closeAfter,
                            std::function<void()> closeBefore) override;
};
