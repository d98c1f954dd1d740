#pragma once

#include <functional>
#include <vector>

#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "player/countdown/CDSystem_BuildingMake_Fake.h"
#include "screens/building/BuildingPopupBase.h"
#include "screens/building/ElementBuildingMake.h"
#include "screens/building/ElementBuildingMakeDetail.h"
#include "screens/building/ElementBuildingMakePrpgress.h"

// The production sheet of a production building: the queue places, the products of every level and
// the selected product. It works on copies while it is open (the building's record, the preview
// inventory and a countdown over the copy): each action changes them at once and queues one event
// with the production manager; closing sends or replays the whole queue as one batch, after which the
// building's map object follows the save.
class PopupUI_BuildingMake : public BuildingPopupBase {
public:
    engine::ObjRef<engine::RectTransform> ScrollViewProgress;
    engine::ObjRef<engine::RectTransform> ScrollViewMake;
    engine::ObjRef<engine::ui::Image> ImageBuilding;
    engine::ObjRef<::ElementBuildingMakeDetail> ElementBuildingMakeDetail;

    std::vector<engine::ObjRef<ElementBuildingMakePrpgress>> ElementBuildingMakePrpgresses;
    std::vector<engine::ObjRef<ElementBuildingMake>> ElementBuildingMakes;
    BuildingValueStateData TempBuildingValueStateData;
    CDSystem_BuildingMake_Fake CDSystem_BuildingMake_Fake;
    std::vector<int> ProductIDList;

    void Show(const BuildingRef& building, std::function<void()> callback);
    using PopupUIBase::Show;
    // Closes and starts the batch.
    void Hide() override;

    // ---- Called by the rows
    void SetupSelect(int productID, int index);
    void MakeProduct(int productID);
    void GetRewardItem();
    void AddBuildingMakeProgress();
    void RefreshBuildingMakeProgress();
    // The skip dialog's actions; it has charged the preview (gems or one ticket) or played the advert.
    void SkipProgress_Gem();
    void SkipProgress_Ticket();
    void SkipProgress_Ads();

    // The finish rule on the copy: what ended by now finishes, the waiting products follow one after
    // another from the end of the one before.
    void MathFakeFinish();
    // Finished, running and waiting products and the places they take.
    int OccupiedPlaces() const;
    bool IsQueueFull() const;
    // A pass of the countdown's frame (the tests call it after moving the clock).
    void OnCDFinish();

    static void RegisterTemplate();

private:
    engine::Task<void> ShowProgressList(int generation);
    engine::Task<void> ShowProductList(int generation);
    engine::Task<void> OpenRest(int generation);
    engine::Task<void> DoAllEventList(BuildingRef building, bool isRepeatApi);
    engine::Task<void> RestartCountdown();
    void CheckState();
    void SkipOneHour();
    void ShowTimes();
    engine::ScopedConnection stateChange_;
    engine::ScopedConnection timeChange_;
    engine::ScopedConnection finish_;
    int generation_ = 0;
};
