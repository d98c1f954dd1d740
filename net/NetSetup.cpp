/*
 * Wires the network layer into the game before any manager exists: it gives CoreServices a
 * chooser, gives table sync its transport and stores factories that run later, when
 * APIManager::ChooseAPI fills the slots. A usable server address also overrides the endpoint and
 * switches the mode setting to server, so Register has to run before that choice.
 */
#include "net/NetSetup.h"

#include <memory>

#include "core/services/CoreServices.h"
#include "core/settings/BaseSetting.h"
#include "data/sync/ITableSyncServiceClient.h"
#include "data/sync/TableSyncManager_Client.h"
#include "data/sync/TableSyncManager_Server.h"
#include "engine/base/Log.h"
#include "net/api/APIManager.h"
#include "net/api/APIManagerChooser.h"
#include "net/api/ServerEndpointSetting.h"
#include "net/managers/SongLibRecordManager_Server.h"
#include "net/managers/TableSyncServiceChannel.h"
#include "net/rpc/ChannelProvider.h"
#include "net/rpc/ChannelTarget.h"
#include "songs/SongLibRecordManager_Client.h"
#include "songs/SongServices.h"

bool NetSetup::Register(const NetOptions& options) {
    net::RpcConfig::OnRuntimeInitialize();
    CoreServices::SetGameApiChooser(std::make_shared<APIManagerChooser>());
    ITableSyncServiceClient::SetFactory([](const std::string& serverUrl, int port) {
        return std::make_unique<TableSyncServiceChannel>(serverUrl, port);
    });
    RegisterFactories();

    bool usable = true;
    if (options.serverAddress) {
        std::string error;
        // Neither the override nor the mode setting changes until the address parses. A bad
        // address gives false, yet everything set up above stays registered.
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
    return usable;
}

// APIManager::Reset drops these factories, so they have to be registered again before the next
// ChooseAPI, or it stops at an unfilled slot.
void NetSetup::RegisterFactories() {
    GameApiFactories& factories = APIManager::Factories();
    factories.TableSyncManager.local = []() -> std::shared_ptr<ITableSyncManager> {
        return std::make_shared<TableSyncManager_Client>();
    };
    factories.TableSyncManager.server = [](const std::string& url,
                                           int port) -> std::shared_ptr<ITableSyncManager> {
        return std::make_shared<TableSyncManager_Server>(url, port);
    };
    factories.SongLibRecordManager.local = [] { return std::make_shared<SongLibRecordManager_Client>(); };
    factories.SongLibRecordManager.server = [](const std::string& url,
                                               int port) -> std::shared_ptr<ISongLibRecordManager> {
        return std::make_shared<SongLibRecordManager_Server>(url, port);
    };
    // The lambda looks the record up when it is called, so it can be set before the choice and
    // still sees the managers chosen later.
    SongServices::SetGameApi([] { return APIManager::GameAPI(); });
}
