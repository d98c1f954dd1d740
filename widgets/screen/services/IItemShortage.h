#pragma once

#include <functional>
#include <vector>

#include "data/save/model/ItemValueStateData.h"

// The item-shortage popup: the missing items and their gem price, bought on request.
// Implemented over the common widgets' PopupUI_ItemNotEnough (PlayerLobbyBindings); registered in
// ScreenWidgetServices.
class IItemShortage {
public:
    virtual ~IItemShortage() = default;
    virtual void Show(std::vector<ItemValueStateData> needs, bool whiteStoneMayPay,
                      std::function<void(bool)> callback) = 0;
};
