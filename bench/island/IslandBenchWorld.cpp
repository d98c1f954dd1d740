/*
 * Builds the environment the island benchmarks share: a temporary data folder, the game's tables
 * and services, a seeded save, and a development server that holds the same save. The constructor
 * sets these up in dependency order and keeps a copy of the seeded save. Restarting puts that copy
 * back into the live save and the server's store, so every iteration starts equal. The batch
 * builders produce the events that the benchmarks replay or send.
 */
#include "bench/island/IslandBenchWorld.h"

#include <unistd.h>

#include "account/identity/IdentityToken.h"
#include "core/localization/LocalizationManager.h"
#include "core/settings/BaseSetting.h"
#include "core/settings/PreferenceSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"
#include "engine/text/DateTime.h"
#include "player/PlayerSetup.h"
#include "player/items/ItemManager.h"
#include "tools/devserver/IslandLayouts.h"
#include "tools/devserver/ServerStateForm.h"
#include "tests/player/support/QuietPlayerServices.h"
#include "tests/widgets/support/QuietServices.h"

namespace island_bench {
namespace {

// An item whose table row has type 0 is stored once for the whole save. Any other item, including
// one without a row, is stored under the island.
void Hold(int itemID, int count) {
    const ItemData* row = TableManager::ItemTable.GetData(itemID);
    SaveDataSystem& save = SaveDataSystem::Instance();
    if (row != nullptr && row->Typeid == 0)
        save.Get_ItemValueStateData(itemID).Cnt = count;
    else
        save.Get_Map_ItemValueStateData(Map, itemID).Cnt = count;
}

}  // namespace

// The static local is built on the first call and destroyed at program exit, so all benchmarks
// share one world and pay for its setup once.
World& TheWorld() {
    static World world;
    return world;
}

World::World() {
    // Binds the constructing thread as the main thread; waiting for a task later runs the main
    // thread's pending work, so it belongs on this same thread.
    engine::MainThread::BindToCurrentThread();
    // The rules log a line per event; the runs measure the rules, not the terminal.
    engine::Log::SetEchoToStderr(false);
    // The process id keeps simultaneous runs apart, and the removal below clears anything left by
    // an earlier process with the same id.
    folder_ = std::filesystem::temp_directory_path() / ("brim-bench-island-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "device");
    engine::Resources::SetRoot(BRIM_CONTENT_DIR);
    engine::DataFolder::SetOverride(folder_ / "device");
    store_ = std::make_unique<engine::Preferences>(folder_ / "device" / "Preferences.bench.json");
    PreferenceSystem::SetStore(store_.get());
    auto settings = std::make_unique<BaseSetting>();
    settings->useServerAPI = false;
    BaseSetting::SetInstance(std::move(settings));
    LocalizationManager::Initialize();
    // On failure the store, handler and server stay null and the port stays 0, so callers must
    // check the error text before using the handler.
    if (!TableManager::Init() || !IslandLayouts::Load(BRIM_CONTENT_DIR)) {
        error_ = "the sample tables or layouts did not load";
        return;
    }
    widgets_test::FillQuietServices();
    PlayerSetup::Register();
    player_test::FillPlayerServices();

    SaveDataSystem& save = SaveDataSystem::Instance();
    save.Replace(SaveData{});
    save.SaveData.SID = User;
    save.NewDataManage();
    save.MathDefaultHuntArea();
    for (int area : {2, 3, 4})
        save.Get_AreaValueStateData(Map, area).State = eAreaState::Unlock;
    save.Get_BuildingValueStateData(Map, Farm).Level = 1;
    Hold(ItemManager::FreeGem, 100000);
    Hold(ItemManager::MoneyID, 100000);
    for (int item = 200000; item <= 200010; ++item)
        Hold(item, 60);
    // The copy is taken after all seeding; anything put into the save after this line would be
    // lost at the next restart.
    start_ = save.SaveData;

    DevServerSettings serverSettings;
    serverSettings.dataFolder = folder_ / "server";
    serverSettings.identityKey = IdentityKey;
    IdentityToken::Claims claims;
    claims.userId = User;
    claims.provider = "password";
    claims.issuedAt = IdentityToken::Now();
    claims.expiresAt = claims.issuedAt + 24 * 3600;
    // The token is signed with the key the server was given above, and its lifetime is 24 * 3600 =
    // 86,400 seconds.
    token_ = IdentityToken::Issue(claims, IdentityKey);
    users_ = std::make_unique<UserStore>(serverSettings.dataFolder);
    users_->State(User) = ServerStart();
    handler_ = std::make_unique<DevRequestHandler>(serverSettings, *users_);
    server_ = std::make_unique<DevGameServer>(*handler_);
    // Port 0 lets the system choose a free port, and the returned number is what clients must
    // connect to.
    port_ = server_->Start("127.0.0.1", 0, &error_);
}

// The server is shut down before its folder is deleted. The preference store is detached here
// because the object it points to is a member, destroyed once this body ends.
World::~World() {
    if (server_)
        server_->Shutdown();
    PreferenceSystem::SetStore(nullptr);
    engine::DataFolder::ClearOverride();
    std::filesystem::remove_all(folder_);
}

DevUserState World::ServerStart() const {
    DevUserState state;
    state.Save = ServerStateForm::ToWire(start_, wire::ApiSaveData{});
    return state;
}

void World::Restart() {
    Restart(ServerStart());
}

void World::Restart(const DevUserState& serverState) {
    SaveDataSystem::Instance().Replace(start_);
    // There is no user store if the tables failed to load; the live save is still reset then.
    if (users_)
        users_->State(User) = serverState;
}

// The counter is not reset by a restart, so tokens stay unique for the life of the world:
// bench-request-1, bench-request-2 and so on.
std::string World::NextRequestToken() {
    return "bench-request-" + std::to_string(++calls_);
}

std::vector<BuildingMakeEvent> World::ProductionBatch() {
    const engine::DateTime now = engine::DateTime::UtcNow();
    std::vector<BuildingMakeEvent> events;
    const auto add = [&](eBuildingMakeEventName name, int product = 0) {
        events.push_back(BuildingMakeEvent{name, Map, Farm, product, now, {}});
    };
    add(eBuildingMakeEventName::ExpandSpace);
    add(eBuildingMakeEventName::ExpandSpace);
    // Two purchases plus 16 cycles of three events make 50. Within a cycle the order matters: a
    // product is started, its wait skipped, then collected. All events carry the same time, so no
    // time passes between them.
    for (int cycle = 0; cycle < 16; ++cycle) {
        add(eBuildingMakeEventName::MakeProduct, 30400);
        add(eBuildingMakeEventName::SkipGem);
        add(eBuildingMakeEventName::GetReward);
    }
    return events;
}

std::vector<CampfireEvent> World::CampfireBatch() {
    const engine::DateTime now = engine::DateTime::UtcNow();
    std::vector<CampfireEvent> events;
    const auto add = [&](eCampfireEventName name, int index, int order,
                         std::vector<ItemValueStateData> items = {}) {
        // The event takes the order before the index, the reverse of this helper's parameters.
        events.push_back(CampfireEvent{name, Map, Campfire, order, index, now, std::move(items)});
    };
    add(eCampfireEventName::FullItem, 0, 0, {{200007, 2}});
    add(eCampfireEventName::FullItemWhiteGem, 0, 0, {{200008, 1}});
    static constexpr int Orders[] = {1, 2, 3, 4, 7, 8};
    // Again 2 + 16 * 3 = 50 events. Cycle 5 uses slot 1, refreshes it with Orders[5] = 8 and
    // exchanges it for Orders[8 % 6] = 3. The offset of 3 in a table of six makes the two orders
    // of a cycle always differ.
    for (int cycle = 0; cycle < 16; ++cycle) {
        const int slot = cycle % 4;
        add(eCampfireEventName::RefreshQuest, slot, Orders[cycle % 6]);
        add(eCampfireEventName::SkipGem, slot, 0);
        add(eCampfireEventName::ExchangeQuest, slot, Orders[(cycle + 3) % 6]);
    }
    return events;
}

}  // namespace island_bench
