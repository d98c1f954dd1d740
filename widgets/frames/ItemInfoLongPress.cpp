/*
 * Keeps at most one timer, which a press restarts and a release cancels.
 */
#include "widgets/frames/ItemInfoLongPress.h"

#include "core/util/CommonMethod.h"
#include "data/tables/manager/TableManager.h"
#include "widgets/services/WidgetServices.h"

namespace {
constexpr double ShowItemInfoState_Sec = 0.5;
}

void ItemInfoLongPress::Press() {
    timer_.Dispose();
    timer_ = CommonMethod::Timer(ShowItemInfoState_Sec, [this] { Fire(); });
}

void ItemInfoLongPress::Release() {
    timer_.Dispose();
}

void ItemInfoLongPress::Fire() {
    // The timer has already fired, so its handle is given up rather than disposed from inside its
    // own callback.
    timer_.Release();
    const int itemID = currentItemID_();
    if (!TableManager::ItemTable.Contain(itemID))
        return;
    WidgetServices::InfoPopups()->ShowItemInfoState(itemID);
}
