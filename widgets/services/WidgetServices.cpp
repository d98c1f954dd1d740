#include "widgets/services/WidgetServices.h"

#include <utility>

#include "core/localization/LocalizationManager.h"
#include "core/services/ServiceSlots.h"
#include "core/services/defaults/DefaultServiceLog.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"

namespace {

// Reads the live save: special items on the account, the others on the island. Raises nothing.
class DefaultInventory final : public IWidgetInventory {
public:
    int NowMapID() override { return 0; }
    int GetItemCount(int mapID, int itemID) override {
        const ItemData* row = TableManager::ItemTable.GetData(itemID);
        if (row == nullptr)
            return 0;
        SaveDataSystem& save = SaveDataSystem::Instance();
        if (row->Typeid == ItemTable::Type_Special) {
            const ItemValueStateData* found = save.SaveData.ItemValueStateDatas.Find(itemID);
            return found != nullptr ? found->Cnt : 0;
        }
        const MapValueStateData* map = save.SaveData.MapValueStateDatas.Find(mapID);
        if (map == nullptr)
            return 0;
        const ItemValueStateData* found = map->ItemStateDatas.Find(itemID);
        return found != nullptr ? found->Cnt : 0;
    }
    int MoneyCount() override { return GetItemCount(0, 100000); }
    int GetFakeItemCount(int itemID) override { return GetItemCount(NowMapID(), itemID); }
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

class DefaultEquipment final : public IWidgetEquipment {
public:
    EquipageValueStateData GetEquipageValueStateData(int mapID, const std::string& equipageID) override {
        return SaveDataSystem::Instance().Get_EquipageValueStateData(mapID, equipageID);
    }
    std::string GetEquipageLocalName(int mapID, const std::string& equipageID, int level) override {
        const EquipageValueStateData record = GetEquipageValueStateData(mapID, equipageID);
        const ItemData* row = TableManager::ItemTable.GetData(record.ItemID);
        std::string name = row != nullptr ? LocalizationManager::GetTranslation("Item", row->Localname) : "";
        if (level < 1)
            return name;
        return name + "<color=#ffff00>+" + std::to_string(level) + "</color>";
    }
    std::string GetAttributeEffectLocalString(int /*itemID*/, int /*quality*/, int /*level*/) override {
        LogDefaultService("EquipageManager.GetAttributeEffectLocalString");
        return {};
    }
    bool CheckHasCharacterEquipage(const std::string& /*equipageID*/, int /*charID*/) override {
        LogDefaultService("EquipageManager.CheckHasCharacterEquipage");
        return false;
    }
    int CharacterOnEquip(const std::string& /*equipageID*/) override {
        LogDefaultService("EquipageManager.CharacterOnEquip");
        return -1;
    }
};

// The icons of the item and character atlases.
class AtlasIcons final : public IWidgetIcons {
public:
    engine::Task<SpritePtr> ItemIcon(int itemID) override { return AtlasStation::GetItemAtlas(itemID); }
    engine::Task<SpritePtr> ItemIcon(int itemID, int itemCount) override {
        return AtlasStation::GetItemAtlas(itemID, itemCount);
    }
    engine::Task<SpritePtr> CharacterHead(int charID) override {
        return AtlasStation::GetCharacterHeadAtlas(charID);
    }
};

class DefaultInfoPopups final : public IItemInfoPopups {
public:
    void ShowItemInfoState(int /*itemID*/) override { LogDefaultService("PopupUI_ItemInfoState.Show"); }
    void ShowItemInfo(int /*itemID*/) override { LogDefaultService("PopupUI_ItemInfo.Show"); }
    void ShowEquipageInfo(const std::string& /*equipageID*/) override {
        LogDefaultService("PopupUI_EquipageInfo.Show");
    }
};

struct Slots {
    std::shared_ptr<IWidgetInventory> inventory;
    std::shared_ptr<IWidgetEquipment> equipment;
    std::shared_ptr<IWidgetIcons> icons;
    std::shared_ptr<IItemInfoPopups> infoPopups;
};

Slots& TheSlots() {
    return ResettableSlots<Slots>();
}

}  // namespace

std::shared_ptr<IWidgetInventory> WidgetServices::Inventory() {
    return SlotOrDefault<DefaultInventory>(TheSlots().inventory);
}
void WidgetServices::SetInventory(std::shared_ptr<IWidgetInventory> service) {
    TheSlots().inventory = std::move(service);
}

std::shared_ptr<IWidgetEquipment> WidgetServices::Equipment() {
    return SlotOrDefault<DefaultEquipment>(TheSlots().equipment);
}
void WidgetServices::SetEquipment(std::shared_ptr<IWidgetEquipment> service) {
    TheSlots().equipment = std::move(service);
}

std::shared_ptr<IWidgetIcons> WidgetServices::Icons() {
    return SlotOrDefault<AtlasIcons>(TheSlots().icons);
}
void WidgetServices::SetIcons(std::shared_ptr<IWidgetIcons> service) {
    TheSlots().icons = std::move(service);
}

std::shared_ptr<IItemInfoPopups> WidgetServices::InfoPopups() {
    return SlotOrDefault<DefaultInfoPopups>(TheSlots().infoPopups);
}
void WidgetServices::SetInfoPopups(std::shared_ptr<IItemInfoPopups> service) {
    TheSlots().infoPopups = std::move(service);
}

void WidgetServices::ResetToDefaults() {
    TheSlots() = Slots{};
}
