#pragma once

#include "player/setup/PlayerPopupBindings.h"

// The popups' rules with the island base's purchases: the shortage popup buys through the chosen base
// manager (on the device, or by the base service in server mode).
class IslandPopupRules final : public PlayerPopupRules {
public:
    engine::Task<ServerAPIResult> ExchangeNotEnoughItem(int mapID, std::vector<ItemValueStateData> needs,
                                                        int costGem, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> ExchangeNotEnoughItemWhiteGem(int mapID,
                                                                std::vector<ItemValueStateData> needs,
                                                                int costGem, bool isRepeatApi) override;
};
