/*
 * Creates, stores, describes and prices equipment pieces, with the save data as shared state and
 * the tables as the source of base values. A new piece is built in memory with a rolled or given
 * quality and enters the save through AddEquipage, which settles its final id. Several functions
 * taking an island and an id fetch a copy of the piece and pass it, or its fields, to an overload
 * that does the calculating. Missing table rows lead to empty text, an empty list or zero terms
 * instead of a failure.
 */
#include "player/equipment/EquipageManager.h"

#include <cmath>

#include "core/localization/LocalizationGameManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/services/ServiceSlots.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "player/equipment/EquipageReinforce.h"
#include "player/profile/PlayerInfoManager.h"

namespace {

struct Events {
    engine::Event<> sold;
};

// Codes 1 to 5 name the same attributes as value2 of the attribute effects; 0 adds stamina. Null
// marks a code without an attribute, which AbilityText turns into empty text.
const char* AttributeKey(int code) {
    switch (code) {
        case 0:
            return EquipageManager::AttributeText_Stamina;
        case 1:
            return EquipageManager::AttributeText_Strength;
        case 2:
            return EquipageManager::AttributeText_Agile;
        case 3:
            return EquipageManager::AttributeText_Collect;
        case 4:
            return EquipageManager::AttributeText_Spirituality;
        case 5:
            return EquipageManager::AttributeText_All;
        default:
            return nullptr;
    }
}

std::string AbilityText(int code, int value, int quality, int level) {
    const char* key = AttributeKey(code);
    if (key == nullptr)
        return "";
    const int bonus = EquipageManager::AttributeValueFunction(level, value, quality);
    // A blank between the attribute and its bonus, so the name and the number read apart.
    return LocalizationManager::GetTranslation(LocalizationTable::UI, key) + " <color=#fee019>+" +
           std::to_string(bonus) + "</color>";
}

bool AnyIslandHolds(const std::string& id) {
    return SaveDataSystem::Instance().Get_EquipageValueStateData_NoMapID(id) != nullptr;
}

}  // namespace

engine::Event<>& EquipageManager::OnSellEquipage() {
    return ResettableSlots<Events>().sold;
}

EquipageValueStateData EquipageManager::CreateNewEquipage_SpecifyQuality(int itemID, int quality) {
    // The id has a resolution of one second, so two pieces of the same item made within that
    // second get equal ids. AddEquipage separates them when they are stored.
    const int64_t seconds = engine::DateTime::UtcNow().ToUnixMilliseconds() / 1000;
    EquipageValueStateData piece(std::to_string(itemID) + "_" + std::to_string(seconds));
    piece.ItemID = itemID;
    piece.Quality = quality;
    piece.Level = 0;
    return piece;
}

int EquipageManager::QualityOfRoll(float r) {
    if (r >= 0.0f && r <= QualityProbability_Common)
        return EquipageValueStateData::Quality_Common;
    if (r > QualityProbability_Common && r <= QualityProbability_Rare)
        return EquipageValueStateData::Quality_Rare;
    if (r > QualityProbability_Rare && r <= QualityProbability_Epic)
        return EquipageValueStateData::Quality_Epic;
    if (r > QualityProbability_Epic && r <= QualityProbability_Legend)
        return EquipageValueStateData::Quality_Legend;
    // Reached by a roll outside 0 to 1, which counts as common.
    return EquipageValueStateData::Quality_Common;
}

// Gives 70 percent epic and 30 percent legend, and no lower quality. There is no range check here:
// whatever lies above 0.7 is legend.
int EquipageManager::QualityOfRoll_IAP(float r) {
    if (r <= QualityProbability_Epic_IAP)
        return EquipageValueStateData::Quality_Epic;
    return EquipageValueStateData::Quality_Legend;
}

EquipageValueStateData EquipageManager::CreateNewEquipage(int itemID) {
    return CreateNewEquipage_SpecifyQuality(itemID, QualityOfRoll(engine::Random::Value()));
}

EquipageValueStateData EquipageManager::CreateNewEquipage_IAP(int itemID) {
    return CreateNewEquipage_SpecifyQuality(itemID, QualityOfRoll_IAP(engine::Random::Value()));
}

// The piece is taken by value because its id may be rewritten before storing. Callers must go on
// with the answered id, since the one they passed in may belong to an older piece.
std::string EquipageManager::AddEquipage(int mapID, EquipageValueStateData piece) {
    // The search covers all islands, not just mapID, because GetEquipageValueStateData_NoMapID and
    // the wearer checks identify a piece by its id alone.
    if (AnyIslandHolds(piece.ID)) {
        const std::string base = piece.ID;
        int suffix = 2;
        // With "7_100" and "7_100_2" already held, the loop stops at suffix 3 and the piece
        // becomes "7_100_3".
        while (AnyIslandHolds(base + "_" + std::to_string(suffix)))
            ++suffix;
        piece.ID = base + "_" + std::to_string(suffix);
        engine::Log::Message("EquipageManager: piece " + base + " exists; the new one is stored as " +
                             piece.ID);
    }
    // Both values are copied out before the piece is moved into the save; afterwards its string
    // may be empty.
    const std::string id = piece.ID;
    const int itemID = piece.ItemID;
    SaveDataSystem::Instance().Set_EquipageValueStateData(mapID, id, std::move(piece));
    PlayerInfoManager::AddItemInfoStateValue(itemID, 1);
    return id;
}

EquipageValueStateData EquipageManager::GetEquipageValueStateData(int mapID, const std::string& equipageID) {
    return SaveDataSystem::Instance().Get_EquipageValueStateData(mapID, equipageID);
}

const EquipageValueStateData* EquipageManager::FindEquipage(int mapID, const std::string& equipageID) {
    const MapValueStateData* map = SaveDataSystem::Instance().SaveData.MapValueStateDatas.Find(mapID);
    // The pointer leads into the save data itself, unlike the copy from GetEquipageValueStateData,
    // so it must not be kept once the piece may have been removed.
    return map != nullptr ? map->EquipageStateDatas.Find(equipageID) : nullptr;
}

EquipageValueStateData* EquipageManager::GetEquipageValueStateData_NoMapID(const std::string& equipageID) {
    return SaveDataSystem::Instance().Get_EquipageValueStateData_NoMapID(equipageID);
}

std::string EquipageManager::GetEquipageLocalName(int mapID, const std::string& equipageID, int level) {
    const EquipageValueStateData piece = GetEquipageValueStateData(mapID, equipageID);
    const ItemData* row = TableManager::ItemTable.GetData(piece.ItemID);
    const std::string name =
        row != nullptr ? LocalizationManager::GetTranslation(LocalizationTable::Item, row->Localname) : "";
    // The suffix shows the level passed in, not the one stored in the piece; level 0 gives the
    // bare name.
    if (level < 1)
        return name;
    return name + "<color=#ffff00>+" + std::to_string(level) + "</color>";
}

// Slots of charID itself are passed over, even those of another island, so a character's own use
// of the piece is not reported as a conflict.
bool EquipageManager::CheckHasCharacterEquipage(const std::string& equipageID, int charID) {
    if (equipageID.empty())
        return false;
    for (const auto& [id, character] : SaveDataSystem::Instance().SaveData.CharacterValueStateDatas) {
        if (!character.IsHave)
            continue;
        for (const auto& [mapKey, slot] : character.CharacterEquValueDatas) {
            if (slot.EquID == equipageID && character.ID != charID)
                return true;
        }
    }
    return false;
}

int EquipageManager::CharacterOnEquip(const std::string& equipageID) {
    if (equipageID.empty())
        return -1;
    // "First" follows the iteration order of the save's character container, which decides the
    // answer if several characters wear the piece. Records with IsHave unset are skipped, whatever
    // their slots hold.
    for (const auto& [id, character] : SaveDataSystem::Instance().SaveData.CharacterValueStateDatas) {
        if (!character.IsHave)
            continue;
        for (const auto& [mapKey, slot] : character.CharacterEquValueDatas) {
            if (slot.EquID == equipageID)
                return character.ID;
        }
    }
    return -1;
}

std::string EquipageManager::AttributeValueText(int mapID, const std::string& equipageID) {
    if (equipageID.empty())
        return "";
    const EquipageValueStateData piece = GetEquipageValueStateData(mapID, equipageID);
    return AttributeValueText(piece.ItemID, piece.Quality, piece.Level);
}

std::string EquipageManager::AttributeValueText(int itemID, int quality, int level) {
    const EquipageData* row = TableManager::EquipageTable.GetData(itemID);
    if (row == nullptr) {
        engine::Log::Warning("EquipageManager: no equipment row for " + std::to_string(itemID));
        return "";
    }
    std::string text = AbilityText(row->Abilitytypea, row->Abilityvaluea, quality, level);
    const std::string b = AbilityText(row->Abilitytypeb, row->Abilityvalueb, quality, level);
    // The second ability is joined only when it has text, so a row with one ability gets no
    // trailing blank.
    if (!b.empty())
        text += " " + b;
    return text;
}

// The division is on integers, so the gain per level loses its remainder. Base 10, quality 2 and
// level 3 give b = 18 and 18 + 3 x 6 = 36; base 11 gives b = 19, the same 6 per level, and 37.
int EquipageManager::AttributeValueFunction(int level, int baseValue, int quality) {
    const int b = baseValue + 4 * quality;
    return b + level * (b / 3);
}

std::string EquipageManager::GetEffectLocalString(int mapID, const std::string& equipageID, int quality) {
    // The quality passed in decides, not the stored one, and below epic the piece is not even
    // fetched.
    if (quality < EquipageValueStateData::Quality_Epic)
        return "";
    const EquipageValueStateData piece = GetEquipageValueStateData(mapID, equipageID);
    return LocalizationGameManager::GetEquipmentEffectLocalString(piece.ItemID, quality);
}

std::string EquipageManager::GetAttributeEffectLocalString(int mapID, const std::string& equipageID,
                                                           int quality) {
    const EquipageValueStateData piece = GetEquipageValueStateData(mapID, equipageID);
    // Level 0 shows the bonus without reinforcement, whatever level the piece has reached; its
    // quality too comes from the caller.
    return GetAttributeEffectLocalString(piece.ItemID, quality, 0);
}

std::string EquipageManager::GetAttributeEffectLocalString(int itemID, int quality, int level) {
    std::string text = AttributeValueText(itemID, quality, level);
    if (quality >= EquipageValueStateData::Quality_Epic)
        text += "\n" + LocalizationGameManager::GetEquipmentEffectLocalString(itemID, quality);
    return text;
}

std::vector<ItemValueStateData> EquipageManager::ReinforceNeedMaterialIDList(int mapID,
                                                                             const std::string& equipageID) {
    return ReinforceNeedMaterialIDList(GetEquipageValueStateData(mapID, equipageID));
}

std::vector<ItemValueStateData> EquipageManager::ReinforceNeedMaterialIDList(
    const EquipageValueStateData& piece) {
    // Two lookups in a row: the item gives the equipment row, whose Materialtype selects the
    // upgrade row. A miss in either leaves upgrade null, so the one check below covers both, and
    // past it row is known to be set.
    const EquipageData* row = TableManager::EquipageTable.GetData(piece.ItemID);
    const EquipageUpgradeData* upgrade =
        row != nullptr ? TableManager::EquipageUpgradeTable.GetData(row->Materialtype) : nullptr;
    if (upgrade == nullptr) {
        engine::Log::Warning("EquipageManager: no reinforcement materials for item " +
                             std::to_string(piece.ItemID));
        return {};
    }
    return EquipageReinforce(piece.ItemID, piece.Level, row->Specialmaterial, *upgrade)
        .ReinforceNeedMaterialIDList();
}

// The level counts squared and quality scales just the level part. Rare 2, point 50, quality 1 and
// level 3 give 9 x 120 = 1080, times 1.2 = 1296, plus 50 = 1346. At level 0 the product is 0, so
// the value is the row's point alone, whatever the quality.
float EquipageManager::EquipagePoint(const EquipageValueStateData& piece) {
    const ItemData* row = TableManager::ItemTable.GetData(piece.ItemID);
    const int rare = row != nullptr ? row->Rare : 0;
    const int point = row != nullptr ? row->Point : 0;
    const int levelProduct = piece.Level * piece.Level * (rare * 10 + 100);
    return (static_cast<float>(piece.Quality) * 0.2f + 1.0f) * static_cast<float>(levelProduct) +
           static_cast<float>(point);
}

int EquipageManager::SellPrice(const EquipageValueStateData& piece) {
    const float price = EquipagePoint(piece) * 0.2f;
    // Rounding up keeps a small positive value from selling for 0: a value of 1346 gives 269.2 and
    // sells for 270.
    return static_cast<int>(std::ceil(price));
}

float EquipageManager::GetEquipagePoint(int mapID, const std::string& equipageID) {
    return EquipagePoint(GetEquipageValueStateData(mapID, equipageID));
}

int EquipageManager::GetSellPrice(int mapID, const std::string& equipageID) {
    return SellPrice(GetEquipageValueStateData(mapID, equipageID));
}
