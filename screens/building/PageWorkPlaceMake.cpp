/*
 * Fills a crafting workplace's product list and keeps one row highlighted. SetData takes the rows
 * one at a time and then selects the product in the making or, without one, the first; later taps
 * come back through SelectCallBack to DoSelect. A generation counter ends a fill that a newer
 * SetData has overtaken.
 */
#include "screens/building/PageWorkPlaceMake.h"

#include <utility>

#include "screens/building/PopupUI_BuildingWorkPlaceBase.h"
#include "widgets/popups/PopupCells.h"

// The popup is held by reference across the waits, so it has to outlive the task.
engine::Task<void> PageWorkPlaceMake::SetData(std::vector<int> productIDList,
                                              PopupUI_BuildingWorkPlaceBase& popup,
                                              ElementWorkPlaceMake::SelectAction select,
                                              ElementWorkPlaceMake::MakeAction make) {
    // Wraps the caller's action so that the page's own selection is up to date before the caller
    // hears of the tap.
    SelectCallBack = [this, select = std::move(select)](int productID, int index) {
        DoSelect(productID, index);
        if (select)
            select(productID, index);
    };
    for (auto& row : ElementWorkPlaceMakes)
        PopupCells::Give(row.Get());
    ElementWorkPlaceMakes.clear();
    const int generation = ++generation_;
    for (size_t i = 0; i < productIDList.size(); ++i) {
        auto* row = co_await PopupCells::Take<ElementWorkPlaceMake>(ElementWorkPlaceMake::TemplateName,
                                                                    ScrollMake.Get());
        // This row is not in the list yet, so the overtaken run gives it back itself and leaves
        // the selection alone.
        if (generation != generation_) {
            PopupCells::Give(row);
            co_return;
        }
        row->SetData(productIDList[i], static_cast<int>(i), popup, SelectCallBack, make);
        ElementWorkPlaceMakes.push_back(row);
    }
    // The product being made, else the first one.
    const int making = popup.Job().ProductID;
    // A ProductID of -1 means no job. Either branch selects directly, without calling the caller's
    // select action.
    if (making != -1)
        FindMakingProduct(making);
    else if (!ElementWorkPlaceMakes.empty())
        DoSelect(productIDList.front(), 0);
}

void PageWorkPlaceMake::DoSelect(int /*productID*/, int index) {
    NowSelectIndex = index;
    for (size_t i = 0; i < ElementWorkPlaceMakes.size(); ++i)
        if (ElementWorkPlaceMakes[i])
            ElementWorkPlaceMakes[i]->ShowSelect(static_cast<int>(i) == index);
    // An index outside the rows removes the highlight but leaves the product ID as it was.
    if (index >= 0 && static_cast<size_t>(index) < ElementWorkPlaceMakes.size() &&
        ElementWorkPlaceMakes[index])
        NowSelectProductID = ElementWorkPlaceMakes[static_cast<size_t>(index)]->ProductID;
}

void PageWorkPlaceMake::FindMakingProduct(int makingProductID) {
    NowSelectProductID = makingProductID;
    for (size_t i = 0; i < ElementWorkPlaceMakes.size(); ++i) {
        if (!ElementWorkPlaceMakes[i])
            continue;
        const bool mine = ElementWorkPlaceMakes[i]->ProductID == makingProductID;
        ElementWorkPlaceMakes[i]->ShowSelect(mine);
        if (mine)
            NowSelectIndex = static_cast<int>(i);
    }
}

void PageWorkPlaceMake::RefreshSelect() {
    for (size_t i = 0; i < ElementWorkPlaceMakes.size(); ++i)
        if (ElementWorkPlaceMakes[i])
            ElementWorkPlaceMakes[i]->ShowSelect(static_cast<int>(i) == NowSelectIndex);
}
