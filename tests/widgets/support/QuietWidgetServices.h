/*
 * Answers the service interfaces of the common widgets and popups with as little behaviour as they
 * need to run. Item counts and equipment records are looked up in the save at each call, so a test
 * changes an answer by changing the save. The popup rules give fixed answers and run the
 * continuation they are handed themselves, so code that waits for one can go on.
 * FillWidgetServices puts these classes into WidgetServices and PopupServices together with the
 * icon and message classes that the widgets bring themselves.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/localization/LocalizationManager.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Event.h"
#include "ui/services/UiServices.h"
#include "widgets/popups/PopupRulesBase.h"
#include "widgets/popups/PopupServices.h"
#include "widgets/services/AtlasIcons.h"
#include "widgets/services/MessagePopups.h"
#include "widgets/services/WidgetServices.h"

namespace widgets_test {

// The services of the subsystems above the common widgets, as a test that does not compose them
// needs them: each reads the live save, raises nothing and opens nothing.

// Special items on the account, the others on the island.
class SaveInventory final : public IWidgetInventory {
public:
    int NowMapID() override { return 0; }
    // The item's table row decides where the count is kept. A special item is looked up on the
    // account and mapID is ignored; another item is looked up in the record of that map. An
    // unknown item, an unknown map or an item without a record counts as 0.
    int GetItemCount(int mapID, int itemID) override {
        const ItemData* row = TableManager::ItemTable.GetData(itemID);
        if (row == nullptr)
            return 0;
        SaveDataSystem& save = SaveDataSystem::Instance();
        if (row->Typeid == ItemTable::Type_Special) {
            const ItemValueStateData* found = save.SaveData.ItemValueStateDatas.Find(itemID);
            return found != nullptr ? found->Cnt : 0;
        }
        // The map's record has to be found before its items can be searched, and a null at either
        // step gives 0.
        const MapValueStateData* map = save.SaveData.MapValueStateDatas.Find(mapID);
        if (map == nullptr)
            return 0;
        const ItemValueStateData* found = map->ItemStateDatas.Find(itemID);
        return found != nullptr ? found->Cnt : 0;
    }
    int MoneyCount() override { return GetItemCount(0, 100000); }
    // No separate fake stock is kept: this is the real count for NowMapID, which is 0.
    int GetFakeItemCount(int itemID) override { return GetItemCount(NowMapID(), itemID); }
    // The four listener methods make real connections, so callers can hold and drop them as usual,
    // but nothing in this class fires the events behind them. A test that changes a count in the
    // save must not wait for a listener.
    engine::Connection OnItemCountChange(std::function<void(int, int, int)> listener) override {
        return itemCount_.Connect(std::move(listener));
    }
    engine::Connection OnMoneyCountChange(std::function<void(int)> listener) override {
        return money_.Connect(std::move(listener));
    }
    engine::Connection OnItemCountChange_Fake(std::function<void(int, int)> listener) override {
        return fakeItemCount_.Connect(std::move(listener));
    }
    engine::Connection OnMoneyCountChange_Fake(std::function<void(int)> listener) override {
        return fakeMoney_.Connect(std::move(listener));
    }

private:
    engine::Event<int, int, int> itemCount_;
    engine::Event<int> money_;
    engine::Event<int, int> fakeItemCount_;
    engine::Event<int> fakeMoney_;
};

// The save's equipment records; no effects, no character wears anything.
class SaveEquipment final : public IWidgetEquipment {
public:
    // Returned by value, so changing the result does not change the save.
    EquipageValueStateData GetEquipageValueStateData(int mapID, const std::string& equipageID) override {
        return SaveDataSystem::Instance().Get_EquipageValueStateData(mapID, equipageID);
    }
    // Below level 1 the plain name is returned. From 1 on the level follows in yellow, so level 3
    // adds "<color=#ffff00>+3</color>". Without an item row the name is empty, but the level is
    // still added.
    std::string GetEquipageLocalName(int mapID, const std::string& equipageID, int level) override {
        const EquipageValueStateData record = GetEquipageValueStateData(mapID, equipageID);
        const ItemData* row = TableManager::ItemTable.GetData(record.ItemID);
        std::string name = row != nullptr ? LocalizationManager::GetTranslation("Item", row->Localname) : "";
        if (level < 1)
            return name;
        return name + "<color=#ffff00>+" + std::to_string(level) + "</color>";
    }
    std::string GetAttributeEffectLocalString(int, int, int) override { return {}; }
    bool CheckHasCharacterEquipage(const std::string&, int) override { return false; }
    // -1 stands for no character, in line with CheckHasCharacterEquipage answering false.
    int CharacterOnEquip(const std::string&) override { return -1; }
};

class NoInfoPopups final : public IItemInfoPopups {
public:
    void ShowItemInfoState(int) override {}
    void ShowItemInfo(int) override {}
    void ShowEquipageInfo(const std::string&) override {}
};

// The popup rules' base with the rest answered the least: no fake inventory, no stamina, purchases
// that succeed, failures given up, the level-up and the scene exits closed at once.
class QuietPopupRules : public PopupRulesBase {
public:
    // Uses the song lookup registered in PopupServices when there is one, so a test can supply
    // songs without replacing the rules. Otherwise no song is known.
    std::optional<RewardSongData> Song(int songID) override {
        if (PopupServices::HasSongs())
            return PopupServices::Songs()(songID);
        return std::nullopt;
    }
    std::string GetEffectText(int, int) override { return {}; }
    int FakeTotalGemCount() override { return 0; }
    int FakeItemCount(int) override { return 0; }
    void FakeAddItems(const std::vector<ItemValueStateData>&) override {}
    void FakeReduceGem(int) override {}
    void FakeReduceWhiteGem(int) override {}
    int GetRealStamina(int) override { return 0; }
    int MaxStamina(int) override { return 0; }
    // Reports success without touching the save, so item counts are the same after the purchase as
    // before it.
    engine::Task<ServerAPIResult> ExchangeNotEnoughItem(int, std::vector<ItemValueStateData>, int,
                                                        bool) override {
        co_return ServerAPIResult::Success();
    }
    engine::Task<ServerAPIResult> ExchangeNotEnoughItemWhiteGem(int, std::vector<ItemValueStateData>, int,
                                                                bool) override {
        co_return ServerAPIResult::Success();
    }
    // Of the two actions only the last is run and the first is ignored, so the error path moves on
    // without another try. An empty continuation is skipped.
    void DoError(int, const std::string&, Action, Action continuation) override {
        if (continuation)
            continuation();
    }
    // The callback runs before the task completes, so a caller that awaits the task finds the hide
    // already dealt with.
    engine::Task<void> CheckShowLevelUp(int, Action hideCallBack) override {
        if (hideCallBack)
            hideCallBack();
        co_return;
    }
    void CheckAllDailogue(int) override {}
    void SaveDifficulty() override {}
    // There is no scene transition to wait for: closeAfter runs inside this call, before the
    // caller's next statement.
    void HideAction_GridOut(Action closeAfter) override {
        if (closeAfter)
            closeAfter();
    }
};

// Fills every slot of WidgetServices (the atlas icons, the fakes above) and the popup rules.
inline void FillWidgetServices() {
    // Each call creates new instances, so listeners connected to an earlier inventory do not carry
    // over to the new one.
    WidgetServices::SetInventory(std::make_shared<SaveInventory>());
    WidgetServices::SetEquipment(std::make_shared<SaveEquipment>());
    WidgetServices::SetIcons(std::make_shared<AtlasIcons>());
    WidgetServices::SetInfoPopups(std::make_shared<NoInfoPopups>());
    PopupServices::SetRules(std::make_shared<QuietPopupRules>());
    // The widgets' own: the standard messages as their popups.
    UiServices::SetMessages(std::make_shared<MessagePopups>());
}

}  // namespace widgets_test
