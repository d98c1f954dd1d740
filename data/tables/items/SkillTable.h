#pragma once

#include "data/tables/base/StandardTable.h"
#include "data/tables/items/SkillData.h"

// The characters' skills.
class SkillTable : public StandardTable<SkillData, int> {
public:
    // Effect kinds from here on make a song condition of the skill.
    static constexpr int SongSkillEffectType = 100;

    SkillTable() : StandardTable("SkillTable", "GData/SkillDataGroup", &SkillData::Id) {}

    bool Contain(int id) const { return ContainsKey(id); }
    static bool IsSongSkill(const SkillData& row) { return row.Effecttypea >= SongSkillEffectType; }
};
