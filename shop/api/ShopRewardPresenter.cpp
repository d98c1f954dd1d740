/*
 * Shows the player what a finished purchase gave, by playing a sound and then opening the popup
 * that fits the product kind. Present reads the product's table row for what to display and takes
 * the gem amount and the unlocked island from its caller, as those are not read from a row here.
 * It grants nothing itself. A missing row ends the call without a popup, after the sound has
 * played.
 */
#include "shop/api/ShopRewardPresenter.h"

#include <vector>

#include "core/sound/SoundManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "player/items/EtcItemManager.h"
#include "songs/SongLib.h"
#include "ui/station/UIStation.h"
#include "widgets/MessageManager.h"
#include "widgets/popups/PopupUI_Reward.h"
#include "widgets/popups/PopupUI_RewardCharacter.h"
#include "widgets/popups/PopupUI_RewardSong.h"
#include "widgets/popups/PopupUI_RewardSongPack.h"

engine::Task<void> ShopRewardPresenter::Present(ShopProductKind kind, const std::string& productID,
                                                int gemCount, int unlockMapID) {
    // This test comes before the sound, so a treasure returns with neither sound nor popup.
    if (kind == ShopProductKind::Treasure)
        co_return;
    SoundManager::Instance().PlaySound(eSound::RewardGem);
    UIStation* station = UIStation::ExistingInstance();
    // The sound has already played here; without a station there is nothing to open a popup on, so
    // the task completes normally and the purchase flow goes on.
    if (station == nullptr) {
        engine::Log::Message("ShopRewardPresenter: no UI station; the reward of " + productID +
                             " is not shown");
        co_return;
    }
    switch (kind) {
        case ShopProductKind::SongPack: {
            const IAP_SongPackData* row = TableManager::IAP_SongPackTable.GetData(productID);
            if (row == nullptr)
                break;
            // -1 in Song2 marks a pack of one song: Song1 = 12 with Song2 = -1 opens the
            // single-song popup for 12. Otherwise the pack popup gets only the row id.
            if (row->Song2 == -1) {
                PopupUI_RewardSong* popup = co_await station->CallPopup<PopupUI_RewardSong>();
                popup->ShowSongUnlock(row->Song1, nullptr);
            } else {
                PopupUI_RewardSongPack* popup = co_await station->CallPopup<PopupUI_RewardSongPack>();
                popup->Show(row->Id, nullptr);
            }
            break;
        }
        case ShopProductKind::GiftPack: {
            const IAP_GiftPackData* row = TableManager::IAP_GiftPackTable.GetData(productID);
            if (row == nullptr)
                break;
            // The list is filled in slot order and passed on as the row holds it; an unused slot
            // is not filtered out here.
            std::vector<ItemValueStateData> rewards = {{row->Item1_Id, row->Item1_Count},
                                                       {row->Item2_Id, row->Item2_Count},
                                                       {row->Item3_Id, row->Item3_Count}};
            PopupUI_Reward* popup = co_await station->CallPopup<PopupUI_Reward>();
            popup->ShowReward(std::move(rewards), nullptr);
            break;
        }
        case ShopProductKind::Gem: {
            const IAP_GemData* row = TableManager::IAP_GemTable.GetData(productID);
            if (row == nullptr)
                break;
            PopupUI_Reward* popup = co_await station->CallPopup<PopupUI_Reward>();
            // The amount is the caller's gemCount, not the row's own Amount, so the popup shows
            // whatever number the caller passes.
            popup->ShowReward(ItemValueStateData{row->Itemid, gemCount}, nullptr);
            break;
        }
        case ShopProductKind::PlayerHead: {
            const IAP_PlayerHeadData* row = TableManager::IAP_PlayerHeadTable.GetData(productID);
            if (row == nullptr)
                break;
            PopupUI_Reward* popup = co_await station->CallPopup<PopupUI_Reward>();
            // For an avatar the value field carries the head id, not a quantity: Headid 5 is sent
            // as {ID_PlayerHead, 5}.
            popup->ShowReward(ItemValueStateData{EtcItemManager::ID_PlayerHead, row->Headid}, nullptr);
            break;
        }
        case ShopProductKind::Character: {
            const IAP_CharData* row = TableManager::IAP_CharDataTable.GetData(productID);
            if (row == nullptr)
                break;
            PopupUI_RewardCharacter* popup = co_await station->CallPopup<PopupUI_RewardCharacter>();
            popup->Show(row->Charid, nullptr);
            break;
        }
        case ShopProductKind::Chart: {
            const IAP_SongChartData* row = TableManager::IAP_SongChartTable.GetData(productID);
            // Unlike the popup cases, this call is not awaited, so the task completes as soon as
            // it returns.
            if (row != nullptr)
                SongLib::ShowChartUnlock(row->Song, row->Diff, nullptr);
            break;
        }
        case ShopProductKind::Map: {
            // The one case that uses unlockMapID; the product id plays no part in the message.
            engine::Task<void> shown = MessageManager::IslandUnlocked(unlockMapID);
            co_await std::move(shown);
            break;
        }
        // Not reached at run time because of the early return at the top; it keeps each kind named
        // in the switch.
        case ShopProductKind::Treasure:
            break;
    }
}
