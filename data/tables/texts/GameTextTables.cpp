/*
 * Answers the game texts' questions about names and effects by looking up rows in TableManager's
 * tables at the moment of the call. Each method turns a row pointer into an optional value: a
 * missing row becomes nothing, and a found row is copied into types that do not depend on the
 * table's row types. Register hands an instance to GameTextSources, through which the texts reach
 * it.
 */
#include "data/tables/texts/GameTextTables.h"

#include <memory>

#include "core/localization/GameTextSources.h"
#include "data/tables/manager/TableManager.h"

namespace {

// The effect columns have the same names in every row type that carries them.
template <typename Row>
GameTextEffect EffectOf(const Row& row) {
    // Copied field by field because the row types are unrelated structs; a row type used here must
    // carry all eight columns under these names, or the template does not compile.
    GameTextEffect effect;
    effect.work = row.Work;
    effect.worktype = row.Worktype;
    effect.effecttypea = row.Effecttypea;
    effect.valuea1 = row.Valuea1;
    effect.valuea2 = row.Valuea2;
    effect.effecttypeb = row.Effecttypeb;
    effect.valueb1 = row.Valueb1;
    effect.valueb2 = row.Valueb2;
    return effect;
}

template <typename Row>
std::optional<GameTextEffect> EffectOrNothing(const Row* row) {
    if (row == nullptr) {
        return std::nullopt;
    }
    return EffectOf(*row);
}

template <typename Row>
std::optional<std::string> NameOrNothing(const Row* row) {
    if (row == nullptr) {
        return std::nullopt;
    }
    // Returns a copy of the string, so the caller's name stays valid if the table is refilled
    // later.
    return row->Localname;
}

}  // namespace

std::optional<std::string> GameTextTables::SearchPointLocalName(int searchPointId) const {
    return NameOrNothing(TableManager::SearchPointTable.GetData(searchPointId));
}

std::optional<std::string> GameTextTables::EtcItemLocalName(int itemId) const {
    return NameOrNothing(TableManager::EtcItemTable.GetData(itemId));
}

std::optional<std::string> GameTextTables::ItemLocalName(int itemId) const {
    return NameOrNothing(TableManager::ItemTable.GetData(itemId));
}

std::optional<GameTextEffect> GameTextTables::PropsEffect(int propId) const {
    return EffectOrNothing(TableManager::PropsTable.GetData(propId));
}

std::optional<GameTextEffect> GameTextTables::EquipageEffect(int itemId) const {
    return EffectOrNothing(TableManager::EquipageTable.GetData(itemId));
}

std::optional<GameTextEffect> GameTextTables::FestivalBuffEffect(int festivalId) const {
    // Two lookups in a row: the festival gives Buff_Id, and the effect comes from that buff's row.
    // The result is nothing when either row is missing.
    const FestivalData* festival = TableManager::FestivalTable.GetData(festivalId);
    if (festival == nullptr) {
        return std::nullopt;
    }
    return EffectOrNothing(TableManager::BuffTable.GetData(festival->Buff_Id));
}

std::optional<GameTextSkill> GameTextTables::SkillEffect(int skillId) const {
    const SkillData* row = TableManager::SkillTable.GetData(skillId);
    if (row == nullptr) {
        return std::nullopt;
    }
    // A skill adds its own condition to the shared effect columns, so it needs a larger type than
    // the other lookups return.
    GameTextSkill skill;
    skill.effect = EffectOf(*row);
    skill.condtype = row->Condtype;
    skill.condvalue1 = row->Condvalue1;
    skill.condvalue2 = row->Condvalue2;
    skill.conddiff = row->Conddiff;
    return skill;
}

void GameTextTables::Register() {
    GameTextSources::SetTables(std::make_unique<GameTextTables>());
}
