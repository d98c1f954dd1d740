/*
 * Opens the shop screen through the existing UIStation and reports success as a bool. No station,
 * or an exception while the screen is made, ends in false, and then neither callback is handed on.
 */
#include "shop/screen/ShopOpener.h"

#include <exception>
#include <utility>

#include "engine/base/Log.h"
#include "shop/screen/MainUI_IAP.h"
#include "ui/station/UIStation.h"

engine::Task<bool> ShopOpener::Open(int pageId, std::function<void()> closeAfter,
                                    std::function<void()> closeBefore) {
    UIStation* station = UIStation::ExistingInstance();
    if (station == nullptr)
        co_return false;
    MainUI_IAP* shop = nullptr;
    try {
        shop = co_await station->CallMainUI<MainUI_IAP>();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("ShopOpener: no shop screen (") + error.what() + ")");
        co_return false;
    }
    // The overload without a page leaves the choice of the tab to the screen.
    if (pageId < 0)
        shop->Show(std::move(closeAfter), std::move(closeBefore));
    else
        shop->Show(pageId, std::move(closeAfter), std::move(closeBefore));
    co_return true;
}
