/*
 * Creates an account from the form's entries through the account manager; the outcome travels
 * through `callback`, since the awaited task carries no result.
 */
#include "account/ui/PopupUI_AccountEmailRegister.h"

#include <memory>
#include <utility>

#include "core/services/CoreServices.h"

engine::Task<void> PopupUI_AccountEmailRegister::Submit(std::string email, std::string password,
                                                        AuthCallback callback) {
    std::shared_ptr<IGameApiChooser> api = CoreServices::GameApiChooser();
    engine::Task<void> creation =
        api->AccountManager().CreateAccount(std::move(email), std::move(password), std::move(callback));
    co_await std::move(creation);
}
