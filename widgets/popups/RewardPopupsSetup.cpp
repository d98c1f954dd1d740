/*
 * Installs the service that opens item information and registers the popup templates of this
 * group. A request for an item's state goes from the service through UIStation, which supplies the
 * popup, and ends in the popup's own Show. Register does only the wiring; no popup is opened by
 * it.
 */
#include "widgets/popups/RewardPopupsSetup.h"

#include <memory>
#include <string>

#include "core/services/ServiceSlot.h"
#include "engine/tasks/RunOwned.h"
#include "ui/station/UIStation.h"

#include "widgets/popups/PopupUI_ItemAward.h"
#include "widgets/popups/PopupUI_ItemInfoState.h"
#include "widgets/popups/PopupUI_ItemNotEnough.h"
#include "widgets/popups/PopupUI_ItemNotEnough_Fake.h"
#include "widgets/popups/PopupUI_MapLevelUp.h"
#include "widgets/popups/PopupUI_Reward.h"
#include "widgets/popups/PopupUI_RewardCharacter.h"
#include "widgets/popups/PopupUI_RewardMissionFinish.h"
#include "widgets/popups/PopupUI_RewardSong.h"
#include "widgets/popups/PopupUI_RewardSongPack.h"
#include "widgets/services/WidgetServices.h"

namespace {

// The long press of a frame opens the read-only item information; the storage popups are the
// character screens' (registered over this one): reached here, they stop the program.
class ItemInfoStatePopups final : public IItemInfoPopups {
public:
    // The interface method is not a task, so the opening is started and left to run: the caller
    // gets control back without waiting for the popup.
    void ShowItemInfoState(int itemID) override { Open(itemID).Forget(); }
    void ShowItemInfo(int /*itemID*/) override {
        ServiceSlotBase::FailUnfilled("WidgetServices.InfoPopups (ShowItemInfo)");
    }
    void ShowEquipageInfo(const std::string& /*equipageID*/) override {
        ServiceSlotBase::FailUnfilled("WidgetServices.InfoPopups (ShowEquipageInfo)");
    }

private:
    // Being static and taking the id by value, the coroutine uses nothing of the service object,
    // which may be replaced while the popup is still being fetched.
    static engine::Task<void> Open(int itemID) {
        UIStation* station = UIStation::ExistingInstance();
        // Without a UI root the request is dropped silently.
        if (station == nullptr)
            co_return;
        PopupUI_ItemInfoState* popup = co_await station->CallPopup<PopupUI_ItemInfoState>();
        popup->Show(itemID, true);
    }
};

}  // namespace

void RewardPopupsSetup::Register() {
    // This has to run before the character screens register their own service, or it would take
    // the place of theirs.
    WidgetServices::SetInfoPopups(std::make_shared<ItemInfoStatePopups>());
    PopupUI_Reward::RegisterTemplate();
    PopupUI_RewardCharacter::RegisterTemplate();
    PopupUI_RewardSong::RegisterTemplate();
    PopupUI_RewardSongPack::RegisterTemplate();
    PopupUI_RewardMissionFinish::RegisterTemplate();
    PopupUI_ItemInfoState::RegisterTemplate();
    PopupUI_ItemNotEnough::RegisterTemplate();
    PopupUI_ItemNotEnough_Fake::RegisterTemplate();
    PopupUI_ItemAward::RegisterTemplate();
    PopupUI_MapLevelUp::RegisterTemplate();
}
