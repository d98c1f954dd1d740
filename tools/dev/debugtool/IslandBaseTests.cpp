/*
 * Forwards both forced refreshes to the island base manager, handing its task straight back to the
 * caller.
 */
#include "tools/dev/debugtool/IslandBaseTests.h"

#include "island/base/api/IslandGameAPI.h"

engine::Task<ServerAPIResult> IslandBaseTests::DailyRefresh() {
    return IslandGameAPI::BaseManager()->DailyRefresh(true, false);
}

engine::Task<ServerAPIResult> IslandBaseTests::PointRefresh() {
    return IslandGameAPI::BaseManager()->PointRefresh(true, false);
}
