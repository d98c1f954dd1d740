#include "net/NetSetup.h"

#include <sys/stat.h>

#include <memory>

#include "core/services/CoreServices.h"
#include "core/settings/BaseSetting.h"
#include "data/sync/ITableSyncServiceClient.h"
#include "engine/base/Log.h"
#include "net/api/APIManager.h"
#include "net/api/APIManagerChooser.h"
#include "net/api/ServerEndpointSetting.h"
#include "net/dev/DevelopmentAccountManager.h"
#include "net/dev/DevelopmentIdentity.h"
#include "net/dev/DevelopmentSignIn.h"
#include "net/managers/TableSyncServiceChannel.h"
#include "net/rpc/ChannelProvider.h"
#include "net/rpc/ChannelTarget.h"
#include "ui/services/UiServices.h"

bool NetSetup::Register(const NetOptions& options) {
    net::RpcConfig::OnRuntimeInitialize();
    CoreServices::SetGameApiChooser(std::make_shared<APIManagerChooser>());
    ITableSyncServiceClient::SetFactory([](const std::string& serverUrl, int port) {
        return std::make_unique<TableSyncServiceChannel>(serverUrl, port);
    });

    bool usable = true;
    if (options.serverAddress) {
        std::string error;
        if (const auto target = net::ChannelTarget::Parse(*options.serverAddress, &error)) {
            ServerEndpointSetting::SetOverride(
                ServerEndpointSetting::Endpoint{target->host, target->port, target->tls});
            BaseSetting::Instance().useServerAPI = true;
            engine::Log::Message("NetSetup: server mode against " + *options.serverAddress);
        } else {
            engine::Log::Error("NetSetup: the server address is not used: " + error);
            usable = false;
        }
    }
    if (options.developmentIdentityFile) {
        std::string error;
        std::optional<DevelopmentIdentity> identity =
            DevelopmentIdentity::Load(*options.developmentIdentityFile, &error);
        if (!identity) {
            engine::Log::Error("NetSetup: the development identity is not used: " + error);
            usable = false;
        } else if (!BaseSetting::Instance().UseServerAPI()) {
            engine::Log::Warning(
                "NetSetup: the development identity is for server mode only; it is not used");
        } else {
            struct stat info {};
            if (::stat(options.developmentIdentityFile->c_str(), &info) == 0 && (info.st_mode & 077) != 0)
                engine::Log::Warning(
                    "NetSetup: the development identity file can be read by others; chmod 600 it");
            APIManager::Factories().AccountManager.server = [identity = *identity](const std::string&, int) {
                return std::make_shared<DevelopmentAccountManager>(identity);
            };
            CoreServices::SetLoginManager(std::make_shared<DevelopmentLoginManager>());
            UiServices::SetAccountLoginPopup(std::make_shared<DevelopmentLoginPopup>());
            engine::Log::Message("NetSetup: signing in as the development user " + identity->UserId);
        }
    }
    return usable;
}
