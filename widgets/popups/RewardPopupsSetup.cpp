#include "widgets/popups/RewardPopupsSetup.h"

#include <memory>
#include <string>

#include "core/services/defaults/DefaultServiceLog.h"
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

// The long press of a frame opens the read-only item information; the storage popups belong to the
// character screens and keep logging until those exist.
class ItemInfoStatePopups final : public IItemInfoPopups {
public:
    void ShowItemInfoState(int itemID) override { Open(itemID).Forget(); }
    void ShowItemInfo(int /*itemID*/) override { LogDefaultService("PopupUI_ItemInfo.Show"); }
    void ShowEquipageInfo(const std::string& /*equipageID*/) override {
        LogDefaultService("PopupUI_EquipageInfo.Show");
    }

private:
    static engine::Task<void> Open(int itemID) {
        UIStation* station = UIStation::ExistingInstance();
        if (station == nullptr)
            co_return;
        PopupUI_ItemInfoState* popup = co_await station->CallPopup<PopupUI_ItemInfoState>();
        popup->Show(itemID, true);
    }
};

}  // namespace

void RewardPopupsSetup::Register() {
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
