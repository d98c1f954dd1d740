#pragma once

#include <string>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

// The island purchase of the shop (failure codes 101 gems, 102 music coins, 103 money, 104 moonstones
// short, 100 any other purchase error).
// Implemented by the shop over IIAPManager.BuyMap and BuyMap_Repeat; registered in
// ScreenWidgetServices.
class IIslandShop {
public:
    virtual ~IIslandShop() = default;
    // Buys the island product; on success it joins the purchased list and the island-unlocked message
    // names `announceMapID` (counted from 1).
    virtual engine::Task<ServerAPIResult> BuyMap(std::string productID, int nowMapID, int announceMapID) = 0;
    // The same purchase repeated after a failure, with the request token of the first attempt.
    virtual engine::Task<ServerAPIResult> BuyMap_Repeat(std::string productID, int nowMapID,
                                                        int announceMapID) = 0;
};
