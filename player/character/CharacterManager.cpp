/*
 * Computes character growth from the saved level and experience and the level and equipment
 * tables. AddExp changes the live record through WalkExp, while PreAddExp walks copies of the same
 * numbers for a preview; the two walks must stay in step. Attribute values build up in layers:
 * GetAttributeAtLevel gives the value for a level, GetAttribute applies it to the saved level, and
 * GetAttribute_WithEquipage adds the worn piece. Work effects take their values from an
 * EffectMathData instead, which the effect rules fill before it is read.
 */
#include "player/character/CharacterManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "player/character/CharacterStaminaSystem.h"
#include "player/character/IAttributeGrowStrategy.h"
#include "player/effects/EffectManager.h"
#include "player/effects/EffectMathData.h"
#include "player/equipment/EquipageManager.h"
#include "player/items/ItemManager.h"
#include "player/services/PlayerServices.h"

namespace {

struct Attributes {
    int stamina = 0;
    int strength = 0;
    int agile = 0;
    int collect = 0;
    int spirituality = 0;
};

// The values are matched to the fields by position, so their order must follow the declaration of
// Attributes.
Attributes AttributesAt(int charID, int level) {
    return Attributes{AttributeGrowStrategy_Stamina().MathAttributeValue(charID, level),
                      AttributeGrowStrategy_Strength().MathAttributeValue(charID, level),
                      AttributeGrowStrategy_Agile().MathAttributeValue(charID, level),
                      AttributeGrowStrategy_Collect().MathAttributeValue(charID, level),
                      AttributeGrowStrategy_Spirituality().MathAttributeValue(charID, level)};
}

void FillOld(CharacterAddExpResult& result, const Attributes& a) {
    result.Old_Stamina = a.stamina;
    result.Old_Strength = a.strength;
    result.Old_Agile = a.agile;
    result.Old_Collect = a.collect;
    result.Old_Spirituality = a.spirituality;
}

void FillNew(CharacterAddExpResult& result, const Attributes& a) {
    result.New_Stamina = a.stamina;
    result.New_Strength = a.strength;
    result.New_Agile = a.agile;
    result.New_Collect = a.collect;
    result.New_Spirituality = a.spirituality;
}

// The experience to leave the level; nothing without a row.
const CharacterUpgradeData* LevelRow(int level) {
    const CharacterUpgradeData* row = TableManager::CharacterUpgradeTable.GetData(level);
    // A null row ends both experience walks at that level, with the experience reached so far left
    // as it is.
    if (row == nullptr)
        engine::Log::Warning("CharacterManager: no level row for level " + std::to_string(level));
    return row;
}

// The bonus of one ability of a piece. Code 0 marks an unused ability, and a code counts when it
// names the asked attribute or All; the piece's level and quality then scale the table value.
int Bonus(int code, int value, eCharacterAttributeType type, const EquipageValueStateData& piece) {
    if (code == 0)
        return 0;
    if (code != static_cast<int>(type) && code != static_cast<int>(eCharacterAttributeType::All))
        return 0;
    return EquipageManager::AttributeValueFunction(piece.Level, value, piece.Quality);
}

}  // namespace

CharacterValueStateData* CharacterManager::GetCharacterValueStateData(int charID) {
    if (charID == -1)
        return nullptr;
    return &SaveDataSystem::Instance().Get_CharacterValueStateData(charID);
}

void CharacterManager::AddExp(int charID, int addExp, CharacterAddExpResult& result) {
    if (charID == -1)
        return;
    CharacterValueStateData& record = SaveDataSystem::Instance().Get_CharacterValueStateData(charID);
    result.AddExp = addExp;
    // The old values are taken before the walk, because WalkExp receives references into the
    // record and overwrites them.
    result.Old_Level = record.Level;
    result.Old_Exp = record.Exp;
    FillOld(result, AttributesAt(charID, record.Level));
    // One refill covers the whole gain, however many levels it brings, and it comes after the
    // record holds the new level, from which GetAttribute takes the maximum stamina.
    if (WalkExp(record.Level, record.Exp, addExp) > 0)
        CharacterStaminaSystem::FullStamina(charID);
    result.New_Level = record.Level;
    result.New_Exp = record.Exp;
    FillNew(result, AttributesAt(charID, record.Level));
}

int CharacterManager::WalkExp(int& level, int& exp, int addExp) {
    // At the cap both values stay untouched, so the gain is dropped.
    if (level > MaxLevel - 1)
        return 0;
    exp += addExp;
    int gained = 0;
    // Experience counts from the start of the current level, so each step subtracts that level's
    // need and carries the rest. If levels 3 and 4 needed 100 and 120, level 3 with 80 plus a gain
    // of 150 would go 230, 130, 10 and end at level 5 with 10, two levels gained.
    while (const CharacterUpgradeData* row = LevelRow(level)) {
        if (exp < row->Nextupexp)
            break;
        exp -= row->Nextupexp;
        level += 1;
        ++gained;
        // What is left over on reaching the cap is discarded, and the loop ends before a row for
        // the cap is looked up.
        if (level > MaxLevel - 1) {
            level = MaxLevel;
            exp = 0;
            break;
        }
    }
    return gained;
}

CharacterAddExpResult CharacterManager::PreAddExp(int charID, int addExp) {
    CharacterAddExpResult result;
    if (charID == -1)
        return result;
    const CharacterValueStateData* record =
        SaveDataSystem::Instance().SaveData.CharacterValueStateDatas.Find(charID);
    // A character without a record is previewed as level 1 with no experience.
    const int level = record != nullptr ? record->Level : 1;
    const int exp = record != nullptr ? record->Exp : 0;
    result.AddExp = addExp;
    result.Old_Level = level;
    result.Old_Exp = exp;
    FillOld(result, AttributesAt(charID, level));
    int e = exp + addExp;
    int l = level;
    bool leveled = false;
    while (l <= MaxLevel - 1) {
        const CharacterUpgradeData* row = LevelRow(l);
        if (row == nullptr || e < row->Nextupexp)
            break;
        e -= row->Nextupexp;
        l += 1;
        leveled = true;
    }
    if (l >= MaxLevel) {
        l = MaxLevel;
        // Reaching the cap by this gain leaves 0, while a character already there keeps its saved
        // experience, as in WalkExp.
        e = leveled ? 0 : exp;
    }
    result.New_Level = l;
    result.New_Exp = e;
    FillNew(result, AttributesAt(charID, l));
    return result;
}

int CharacterManager::GetAttributeAtLevel(int charID, eCharacterAttributeType type, int level) {
    switch (type) {
        case eCharacterAttributeType::Stamina:
            return AttributeGrowStrategy_Stamina().MathAttributeValue(charID, level);
        case eCharacterAttributeType::Strength:
            return AttributeGrowStrategy_Strength().MathAttributeValue(charID, level);
        case eCharacterAttributeType::Agile:
            return AttributeGrowStrategy_Agile().MathAttributeValue(charID, level);
        case eCharacterAttributeType::Collect:
            return AttributeGrowStrategy_Collect().MathAttributeValue(charID, level);
        case eCharacterAttributeType::Spirituality:
            return AttributeGrowStrategy_Spirituality().MathAttributeValue(charID, level);
        default:
            return 0;
    }
}

int CharacterManager::GetAttribute(int charID, eCharacterAttributeType type) {
    const CharacterValueStateData* record =
        SaveDataSystem::Instance().SaveData.CharacterValueStateDatas.Find(charID);
    return GetAttributeAtLevel(charID, type, record != nullptr ? record->Level : 1);
}

int CharacterManager::GetAttribute_WithEquipage(int charID, int mapID, eCharacterAttributeType type) {
    const int value = GetAttribute(charID, type);
    const CharacterValueStateData* record =
        SaveDataSystem::Instance().SaveData.CharacterValueStateDatas.Find(charID);
    if (record == nullptr)
        return value;
    // Pieces are worn per island, with the island id as decimal text for the key. An empty slot, a
    // piece not found on the island or a missing table row each give the plain value.
    const CharacterEquValueData* slot = record->CharacterEquValueDatas.Find(std::to_string(mapID));
    if (slot == nullptr || slot->EquID.empty())
        return value;
    const EquipageValueStateData* piece = EquipageManager::FindEquipage(mapID, slot->EquID);
    if (piece == nullptr)
        return value;
    const EquipageData* row = TableManager::EquipageTable.GetData(piece->ItemID);
    if (row == nullptr)
        return value;
    // Both abilities are added separately, so a piece whose two codes match the attribute counts
    // twice.
    return value + Bonus(row->Abilitytypea, row->Abilityvaluea, type, *piece) +
           Bonus(row->Abilitytypeb, row->Abilityvalueb, type, *piece);
}

float CharacterManager::AttributeEffectOf(int value) {
    const float v = static_cast<float>(value);
    // The curve flattens as the value grows. A value of 100 gives 100 / 11 + 1, about 10.09
    // percent, so a share of 0.1009; a value of 0 still gives 0.01. The cap of 0.7 is reached at a
    // value of about 2226.
    const float y = v / (v / 100.0f + 10.0f) + 1.0f;
    // Rounds the percentage to two decimals before it becomes a share, so the share moves in steps
    // of 0.0001.
    const double hundredths = ItemManager::RoundHalfEven(static_cast<double>(y) * 100.0) / 100.0;
    const float share = static_cast<float>(hundredths) / 100.0f;
    return std::clamp(share, 0.0f, MaxAttributeEffect);
}

float CharacterManager::GetAttributeEffect(int /*charID*/, eCharacterAttributeType type,
                                           const EffectMathData& data) {
    // The character id is not needed, as the data already holds the attribute's value.
    return AttributeEffectOf(data.AttributeValue(type));
}

int CharacterManager::GetAttribute_AllEffect(int mapID, int charID, int selectPropsID,
                                             eCharacterAttributeType type, eWorkType workType) {
    EffectMathData data(charID, mapID);
    data.WorkType = workType;
    std::shared_ptr<IMissionRules> missions = PlayerServices::Missions();
    // Festival id 0 stands for no festival at work on the island.
    const int festivalID = missions->IsFestivalWorking(mapID) ? missions->GetNowWorkingFestivalID(mapID) : 0;
    // The start effects must run before the value is read from data below.
    EffectManager::PreMathEffect_Start(charID, selectPropsID, festivalID, mapID,
                                       eCharacterAttributeType::None, data);
    // Stamina is answered from the saved level, without the start effects.
    if (type == eCharacterAttributeType::Stamina)
        return GetAttribute(charID, eCharacterAttributeType::Stamina);
    return data.AttributeValue(type);
}
