/*
 * Passes the form's address and password to the account manager's bind call; the task itself
 * returns nothing, so the outcome is reported through `callback`.
 */
#include "account/ui/PopupUI_AccountEmailBind.h"

#include <memory>
#include <utility>

#include "core/services/CoreServices.h"

engine::Task<void> PopupUI_AccountEmailBind::Submit(std::string email, std::string password,
                                                    AuthCallback callback) {
    std::shared_ptr<IGameApiChooser> api = CoreServices::GameApiChooser();
    engine::Task<void> binding =
        api->AccountManager().BindAccount_Email(std::move(email), std::move(password), std::move(callback));
    co_await std::move(binding);
}
