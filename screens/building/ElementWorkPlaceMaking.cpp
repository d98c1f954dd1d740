/*
 * Shows the selected product of a workplace and, while that product is being made, its countdown
 * and skip button. SetData binds product, popup and skip actions, then brings the countdown group
 * and time up to date at once. After that the countdown handlers keep them current, and a finished
 * countdown runs CheckIsMaking again.
 */
#include "screens/building/ElementWorkPlaceMaking.h"

#include <utility>

#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/RunOwned.h"
#include "screens/building/PopupUI_BuildingWorkPlaceBase.h"
#include "screens/building/PopupUI_SkipChoice.h"
#include "screens/building/ProductRows.h"
#include "ui/station/UIStation.h"

void ElementWorkPlaceMaking::SetData(int productID, PopupUI_BuildingWorkPlaceBase& popup, Action gem,
                                     Action ticket, Action ads) {
    popup_ = &popup;
    ProductID = productID;
    GemSkipCallBack = std::move(gem);
    TicketSkipCallBack = std::move(ticket);
    AdsSkipCallBack = std::move(ads);
    const BuildingProductionData* row =
        ProductRows::ShowItem(productID, ElementItemFrame3.Get(), TextName.Get(), TextEffect.Get());
    ItemID = row != nullptr ? row->Reward_Item_Id : 0;
    if (row == nullptr) {
        // An unknown product has no job to show, so the group is hidden here, before the countdown
        // is read.
        if (ObjectCDGroup)
            ObjectCDGroup->SetActive(false);
        return;
    }
    CheckIsMaking();
    // Forgets the last shown second, so the call below writes the time even if it equals the one
    // shown before.
    shownSecond_ = -2;
    OnCDTimeChange(popup.CDSystem_Make);
}

void ElementWorkPlaceMaking::CheckIsMaking() {
    // A running job is not enough: with product 5 in the making and product 8 selected, the group
    // stays hidden.
    const bool making =
        popup_ != nullptr && ProductID != -1 && popup_->Job().ProductID == ProductID && popup_->IsRunning();
    if (ObjectCDGroup)
        ObjectCDGroup->SetActive(making);
}

void ElementWorkPlaceMaking::OnCDTimeChange(CDSystem& cdSystem) {
    const int remain = cdSystem.RemainSecond();
    if (remain == shownSecond_)
        return;
    shownSecond_ = remain;
    if (ElementTimeCD)
        ElementTimeCD->SetData(remain);
}

void ElementWorkPlaceMaking::ClickSkip() {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    if (popup_ == nullptr || !popup_->IsShow())
        return;
    // The popup may be gone once the dialog has loaded, hence the checked reference. The skip
    // actions are read only then, so they are those of the latest SetData.
    engine::ObjRef<PopupUI_BuildingWorkPlaceBase> popup = popup_;
    engine::RunOwned(Lifetime(), [this, popup]() -> engine::Task<void> {
        PopupUI_SkipChoice* skip = co_await UIStation::Instance().CallPopup<PopupUI_SkipChoice>();
        if (!popup)
            co_return;
        skip->Show(popup->CDSystem_Make, GemSkipCallBack, TicketSkipCallBack, AdsSkipCallBack);
    }).Forget();
}

void ElementWorkPlaceMaking::Awake() {
    if (ButtonSkip)
        click_ = ButtonSkip->OnClick().Connect([this] { ClickSkip(); }, Lifetime());
}
