#pragma once

#include "tools/dev/debugtool/IDeveloperIslandTests.h"

// The island base's own refreshes, forced (the test flag) and each sent as a new request.
class IslandBaseTests final : public IDeveloperIslandTests {
public:
    bool Available() const override { return true; }
    engine::Task<ServerAPIResult> DailyRefresh() override;
    engine::Task<ServerAPIResult> PointRefresh() override;
};
