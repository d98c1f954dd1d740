/*
 * Declares the page that fills a scroll area with product rows and remembers the selected one by
 * product and by row; the selection methods act on the rows that SetData has added.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "screens/building/ElementWorkPlaceMake.h"

class PopupUI_BuildingWorkPlaceBase;

// The product list of a crafting workplace: one row per product in list order, one highlighted.
class PageWorkPlaceMake : public engine::Behaviour {
public:
    engine::ObjRef<engine::RectTransform> ScrollMake;
    std::vector<engine::ObjRef<ElementWorkPlaceMake>> ElementWorkPlaceMakes;
    ElementWorkPlaceMake::SelectAction SelectCallBack;
    int NowSelectProductID = -1;
    int NowSelectIndex = -1;

    engine::Task<void> SetData(std::vector<int> productIDList, PopupUI_BuildingWorkPlaceBase& popup,
                               ElementWorkPlaceMake::SelectAction select,
                               ElementWorkPlaceMake::MakeAction make);
    void DoSelect(int productID, int index);
    void FindMakingProduct(int makingProductID);
    void RefreshSelect();

private:
    // Raised by each SetData, so a call still waiting for a row can tell that a newer one took
    // over.
    int generation_ = 0;
};
