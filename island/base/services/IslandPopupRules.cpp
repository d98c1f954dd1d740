/*
 * Passes both shortage purchases to the base manager and returns its result unchanged.
 */
#include "island/base/services/IslandPopupRules.h"

#include "island/base/api/IslandGameAPI.h"

engine::Task<ServerAPIResult> IslandPopupRules::ExchangeNotEnoughItem(int mapID,
                                                                      std::vector<ItemValueStateData> needs,
                                                                      int costGem, bool isRepeatApi) {
    // The manager is looked up at each call, and the local shared pointer keeps it alive while the
    // purchase is suspended, even if another one is chosen meanwhile.
    std::shared_ptr<IBaseManager> base = IslandGameAPI::BaseManager();
    co_return co_await base->ExchangeNotEnoughItem(mapID, needs, costGem, isRepeatApi);
}

engine::Task<ServerAPIResult> IslandPopupRules::ExchangeNotEnoughItemWhiteGem(
    int mapID, std::vector<ItemValueStateData> needs, int costGem, bool isRepeatApi) {
    std::shared_ptr<IBaseManager> base = IslandGameAPI::BaseManager();
    co_return co_await base->ExchangeNotEnoughItemWhiteGem(mapID, needs, costGem, isRepeatApi);
}
