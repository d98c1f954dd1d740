/*
 * Declares the implementation of IGameTextTables over TableManager's tables. It has no fields of
 * its own, so an instance can be registered at any time and its answers follow what the tables
 * hold when asked.
 */
#pragma once

#include "core/localization/IGameTextTables.h"

// What the game texts read of TableManager's tables.
class GameTextTables : public IGameTextTables {
public:
    std::optional<std::string> SearchPointLocalName(int searchPointId) const override;
    std::optional<std::string> EtcItemLocalName(int itemId) const override;
    std::optional<std::string> ItemLocalName(int itemId) const override;
    std::optional<GameTextEffect> PropsEffect(int propId) const override;
    std::optional<GameTextEffect> EquipageEffect(int itemId) const override;
    // Takes a festival's id, not a buff's; the buff is found through the festival's row.
    std::optional<GameTextEffect> FestivalBuffEffect(int festivalId) const override;
    std::optional<GameTextSkill> SkillEffect(int skillId) const override;

    // Puts these tables into GameTextSources.
    static void Register();
};
