#pragma once

#include <optional>
#include <string>

// The effect columns that props, equipment, festival buffs and skills share: a work filter and two
// effects, each a kind and two values.
struct GameTextEffect {
    int work = 0;
    int worktype = 0;
    int effecttypea = -1;
    int valuea1 = 0;
    int valuea2 = 0;
    int effecttypeb = -1;
    int valueb1 = 0;
    int valueb2 = 0;
};

// A skill's effect columns with the song condition of a song skill.
struct GameTextSkill {
    GameTextEffect effect;
    int condtype = -1;
    int condvalue1 = 0;
    int condvalue2 = 0;
    int conddiff = 0;
};

// What the game texts read of the data tables; the data tables implement it and register it with
// GameTextSources at start-up. Each lookup answers nothing for an id without a row.
class IGameTextTables {
public:
    virtual ~IGameTextTables() = default;
    // `localname` of the search-point row.
    virtual std::optional<std::string> SearchPointLocalName(int searchPointId) const = 0;
    // `localname` of the etc-item row (ids below 90001).
    virtual std::optional<std::string> EtcItemLocalName(int itemId) const = 0;
    // `localname` of the item row.
    virtual std::optional<std::string> ItemLocalName(int itemId) const = 0;
    virtual std::optional<GameTextEffect> PropsEffect(int propId) const = 0;
    virtual std::optional<GameTextEffect> EquipageEffect(int itemId) const = 0;
    // The buff row named by the festival row's `buff_id`.
    virtual std::optional<GameTextEffect> FestivalBuffEffect(int festivalId) const = 0;
    virtual std::optional<GameTextSkill> SkillEffect(int skillId) const = 0;
};

// The equipment's attribute bonus text (the equipment rules implement it).
class IEquipageAttributeText {
public:
    virtual ~IEquipageAttributeText() = default;
    virtual std::string AttributeValueText(int itemId, int quality, int level) const = 0;
};
