#pragma once

#include <functional>
#include <vector>

#include "widgets/popups/PopupUI_ItemNotEnoughBase.h"

// The item-shortage popup of the windows that work on the preview inventory: a confirmation fills
// the shortfall in the preview, takes the price from it and hands the purchase to the caller, which
// queues it with the building's events.
class PopupUI_ItemNotEnough_Fake : public PopupUI_ItemNotEnoughBase {
public:
    using FullItemCallBackType = std::function<void(int, std::vector<ItemValueStateData>)>;
    FullItemCallBackType FullItemCallBack;
    FullItemCallBackType FullItemCallBackWhiteGem;

    void Show(std::vector<ItemValueStateData> needItems, FullItemCallBackType fullItemCallBack,
              FullItemCallBackType fullItemCallBackWhiteGem);
    using PopupUIBase::Show;

    void ClickFullNow() override;
    void ClickFullNowWhiteGem() override;
    void ClickX() override;

    static void RegisterTemplate();
};
