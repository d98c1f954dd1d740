/*
 * Describes one row of the character asset and ties its sheet columns to members. DataGroupLoader
 * fills a CharacterDataGroup through that column list, and CharacterTable then files the rows
 * under Id.
 */
#pragma once

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// One playable character: island, rarity, level-1 attributes, growth per level and skills.
struct CharacterData {
    int Id = 0;
    int Map = 0;
    int Rare = 0;
    int Stamina = 0;
    int Strength = 0;
    int Agile = 0;
    int Collect = 0;
    int Spirituality = 0;
    // Growth is fractional while the level-1 attributes are whole numbers, so code that combines
    // the two has to choose where it rounds.
    float Stamina_Add = 0.0f;
    float Strength_Add = 0.0f;
    float Agile_Add = 0.0f;
    float Collect_Add = 0.0f;
    float Spirituality_Add = 0.0f;
    int Skill = 0;
    int Skill_Id1 = 0;
    int Skill_Id2 = 0;
    int Skill_Id3 = 0;

    // A member missing from this list is never filled by the reader and stays at its default.
    DATA_COLUMNS(CharacterData, ("id", Id), ("map", Map), ("rare", Rare), ("stamina", Stamina),
                 ("strength", Strength), ("agile", Agile), ("collect", Collect),
                 ("spirituality", Spirituality), ("stamina_add", Stamina_Add), ("strength_add", Strength_Add),
                 ("agile_add", Agile_Add), ("collect_add", Collect_Add),
                 ("spirituality_add", Spirituality_Add), ("skill", Skill), ("skill_id1", Skill_Id1),
                 ("skill_id2", Skill_Id2), ("skill_id3", Skill_Id3))
};

using CharacterDataGroup = DataGroup<CharacterData>;
