/*
 * Binds one material need to its frame and rebuilds whole lists of such cells from the pool.
 */
#include "widgets/cells/ElementNeedMaterials.h"

#include <utility>

#include "widgets/popups/PopupCells.h"

void ElementNeedMaterials::SetData(int itemID, int needCount) {
    if (::ElementItemFrame2* frame = ElementItemFrame2.Get())
        frame->SetData(itemID, needCount);
}

// The coroutine keeps its own copy of needs across the waits, but cells is a reference, so the
// caller's vector must outlive the task.
engine::Task<void> ElementNeedMaterials::Refill(std::vector<engine::ObjRef<ElementNeedMaterials>>& cells,
                                                std::vector<ItemValueStateData> needs,
                                                engine::RectTransform* parent, float scale,
                                                std::function<bool()> current) {
    for (auto& cell : cells)
        PopupCells::Give(cell.Get());
    cells.clear();
    for (const ItemValueStateData& need : needs) {
        auto* cell = co_await PopupCells::Take<ElementNeedMaterials>("ElementNeedMaterials", parent);
        // The list may have been superseded during the wait. Cells stored in earlier rounds stay
        // in the vector for the next Refill to give back.
        if (!current()) {
            PopupCells::Give(cell);
            co_return;
        }
        cell->SetData(need.ID, need.Cnt);
        cell->GetGameObject().GetTransform().SetLocalScale({scale, scale, scale});
        cells.push_back(cell);
    }
}
