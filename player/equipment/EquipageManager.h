#pragma once

#include <string>
#include <vector>

#include "data/save/model/EquipageValueStateData.h"
#include "data/save/model/ItemValueStateData.h"
#include "engine/base/Event.h"

// The rules of equipment pieces: creation with and without a quality roll, storage, names and texts,
// the attribute bonus, who wears a piece, reinforcement materials, value and sell price.
// Main thread only.
class EquipageManager {
public:
    EquipageManager() = delete;

    static constexpr int EquipageMaxLevel = 10;
    static constexpr float QualityProbability_Common = 0.5f;
    static constexpr float QualityProbability_Rare = 0.8f;
    static constexpr float QualityProbability_Epic = 0.95f;
    static constexpr float QualityProbability_Legend = 1.0f;
    static constexpr float QualityProbability_Epic_IAP = 0.7f;
    static constexpr float QualityProbability_Legend_IAP = 1.0f;
    static constexpr const char* AttributeText_Stamina = "Attribute_Stamina";
    static constexpr const char* AttributeText_Strength = "Attribute_Strength";
    static constexpr const char* AttributeText_Agile = "Attribute_Agile";
    static constexpr const char* AttributeText_Collect = "Attribute_Collect";
    static constexpr const char* AttributeText_Spirituality = "Attribute_Spirituality";
    static constexpr const char* AttributeText_All = "Attribute_All";
    static constexpr const char* AttributeTextFormat = "{0}<color=#fee019>+{1}</color>";

    // Raised after a piece was sold from storage (listeners are dropped by an engine reset).
    static engine::Event<>& OnSellEquipage();

    // New pieces, not stored: id "{item}_{unix seconds}", level 0.
    static EquipageValueStateData CreateNewEquipage(int itemID);
    static EquipageValueStateData CreateNewEquipage_SpecifyQuality(int itemID, int quality);
    static EquipageValueStateData CreateNewEquipage_IAP(int itemID);
    // The qualities the two rolls give for a uniform r in [0, 1].
    static int QualityOfRoll(float r);
    static int QualityOfRoll_IAP(float r);

    // Stores a new piece on the island and answers the id it is stored under: its own, or, when any
    // island already holds a piece under that id, the id followed by "_2", "_3" ... (the first free).
    static std::string AddEquipage(int mapID, EquipageValueStateData piece);
    // A copy of the island's piece, or an empty piece of that id when the island holds none; creates
    // nothing.
    static EquipageValueStateData GetEquipageValueStateData(int mapID, const std::string& equipageID);
    // The island's piece or null; creates nothing.
    static const EquipageValueStateData* FindEquipage(int mapID, const std::string& equipageID);
    static EquipageValueStateData* GetEquipageValueStateData_NoMapID(const std::string& equipageID);

    static std::string GetEquipageLocalName(int mapID, const std::string& equipageID, int level);
    // True when an owned character other than charID wears the piece (-1: anybody); slots of every
    // island count. The empty id is worn by nobody.
    static bool CheckHasCharacterEquipage(const std::string& equipageID, int charID);
    // The first owned character wearing the piece; -1 when none.
    static int CharacterOnEquip(const std::string& equipageID);

    static std::string AttributeValueText(int mapID, const std::string& equipageID);
    static std::string AttributeValueText(int itemID, int quality, int level);
    // b = baseValue + 4 x quality; b + level x (b / 3).
    static int AttributeValueFunction(int level, int baseValue, int quality);
    static std::string GetEffectLocalString(int mapID, const std::string& equipageID, int quality);
    static std::string GetAttributeEffectLocalString(int mapID, const std::string& equipageID, int quality);
    static std::string GetAttributeEffectLocalString(int itemID, int quality, int level);

    static std::vector<ItemValueStateData> ReinforceNeedMaterialIDList(int mapID,
                                                                       const std::string& equipageID);
    static std::vector<ItemValueStateData> ReinforceNeedMaterialIDList(const EquipageValueStateData& piece);

    static float GetEquipagePoint(int mapID, const std::string& equipageID);
    static int GetSellPrice(int mapID, const std::string& equipageID);
    // The value and price of a piece record: (Quality x 0.2 + 1) x (L x L x (rare x 10 + 100)) + point
    // in single precision, and ceil(value x 0.2).
    static float EquipagePoint(const EquipageValueStateData& piece);
    static int SellPrice(const EquipageValueStateData& piece);
};
