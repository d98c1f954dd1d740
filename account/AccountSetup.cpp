/*
 * Wires up sign-in at start-up and hands each part to the registry that the rest of the program
 * reads it from. Register installs the factories, templates and services first, then settles two
 * choices from the options: the key that identity tokens are signed with, and the HTTP client and
 * page of the connectivity check. A bad option is logged and turns the result false, but the
 * remaining parts are still installed.
 */
#include "account/AccountSetup.h"

#include <memory>

#include "account/AccountSetting.h"
#include "account/identity/DevelopmentSettings.h"
#include "account/identity/IdentityClient.h"
#include "account/identity/LocalIdentityService.h"
#include "account/login/LoginManager.h"
#include "account/login/LoginManagerService.h"
#include "account/page/AccountPageServices.h"
#include "account/page/DesktopAccountPageServices.h"
#include "account/managers/AccountManager_Client.h"
#include "account/managers/AccountManager_Server.h"
#include "account/ui/AccountLoginPopupService.h"
#include "account/ui/AccountTemplates.h"
#include "core/services/CoreServices.h"
#include "core/settings/BaseSetting.h"
#include "data/remote/DesktopHttpClient.h"
#include "data/remote/OfflineHttpClient.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "net/api/APIManager.h"
#include "ui/services/UiServices.h"

void AccountSetup::RegisterManagers() {
    APIManager::Factories().AccountManager.local = [] { return std::make_shared<AccountManager_Client>(); };
    // The server factory takes its address at the call, so nothing connects here; both factories
    // build a new manager per call.
    APIManager::Factories().AccountManager.server = [](const std::string& serverUrl, int port) {
        return std::make_shared<AccountManager_Server>(serverUrl, port);
    };
}

void AccountSetup::RegisterTemplates() {
    AccountTemplates::Register();
}

bool AccountSetup::Register(const AccountOptions& options) {
    RegisterManagers();
    RegisterTemplates();
    CoreServices::SetLoginManager(std::make_shared<LoginManagerService>());
    UiServices::SetAccountLoginPopup(std::make_shared<AccountLoginPopupService>());
    AccountPageServices::Set(std::make_shared<DesktopAccountPageServices>());

    // Only a refused option clears this; the warnings below leave the result true.
    bool usable = true;
    LocalIdentityService::Options identity;
    if (options.developmentSettingsFile) {
        std::string error;
        if (auto settings = DevelopmentSettings::Load(*options.developmentSettingsFile, &error)) {
            if (DevelopmentSettings::ReadableByOthers(*options.developmentSettingsFile))
                engine::Log::Warning(
                    "AccountSetup: the development settings file can be read by others; chmod 600 it");
            identity.signingKey = settings->IdentityKey;
            engine::Log::Message("AccountSetup: identity tokens are signed with the development key");
        } else {
            // The signing key stays empty on this path, which makes LocalIdentityService draw a
            // random one.
            engine::Log::Error("AccountSetup: the development settings are not used: " + error);
            usable = false;
        }
    } else if (BaseSetting::Instance().UseServerAPI()) {
        engine::Log::Warning(
            "AccountSetup: no development settings; a development server will not accept the identity "
            "tokens");
    }
    // Reached on every path, even after refused settings, because reading IdentityClient with
    // nothing installed stops the program.
    IdentityClient::Install(std::make_shared<LocalIdentityService>(identity));

    std::shared_ptr<IHttpClient> http;
    std::string url = AccountSetting::Instance().connectivityUrl;
    if (options.connectivityUrl) {
        // An empty reason means the address is accepted.
        const std::string refusal = engine::HttpClient::RefusalReason(*options.connectivityUrl);
        if (!refusal.empty()) {
            engine::Log::Error("AccountSetup: the connectivity page is not used: " + refusal);
            usable = false;
        } else {
            url = *options.connectivityUrl;
            http = std::make_shared<DesktopHttpClient>();
        }
    } else if (!options.headless) {
        http = std::make_shared<DesktopHttpClient>();
    }
    // Still null in two cases: headless without a named page, or a named page that was refused.
    // After a refusal the check is therefore offline even with a window, and url keeps the
    // setting's address.
    if (!http)
        http = std::make_shared<OfflineHttpClient>();
    LoginManager::Configure(std::move(http), std::move(url));
    return usable;
}
