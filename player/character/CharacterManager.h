#pragma once

#include "data/map/eCharacterAttributeType.h"
#include "data/save/model/CharacterAddExpResult.h"
#include "data/save/model/CharacterValueStateData.h"
#include "data/save/model/eWorkType.h"

class EffectMathData;

// The growth rules of characters: experience with level-ups to 50, the five attributes at a level, the
// worn piece's bonus and the share by which an attribute shortens a work. Both modes use them (in
// server mode for display and previews). Main thread only; nothing here writes the save file.
class CharacterManager {
public:
    CharacterManager() = delete;

    static constexpr int MaxLevel = 50;
    static constexpr float MaxAttributeEffect = 0.7f;

    // The save record, or null for -1.
    static CharacterValueStateData* GetCharacterValueStateData(int charID);
    // Adds experience with level-ups (each refills the stamina) and stores the record; nothing for -1.
    static void AddExp(int charID, int addExp, CharacterAddExpResult& result);
    // The walk of a gain on a level and its experience, from level 49 or below: the levels gained; at the
    // cap the experience becomes 0. Nothing is added at the cap.
    static int WalkExp(int& level, int& exp, int addExp);
    // The same outcome, changing nothing.
    static CharacterAddExpResult PreAddExp(int charID, int addExp);
    // The attribute at the saved level; Stamina is the maximum stamina; None and All give 0.
    static int GetAttribute(int charID, eCharacterAttributeType type);
    // The attribute at a level.
    static int GetAttributeAtLevel(int charID, eCharacterAttributeType type, int level);
    // GetAttribute plus the bonus of the piece worn on the island.
    static int GetAttribute_WithEquipage(int charID, int mapID, eCharacterAttributeType type);
    // The share (0 to 0.7) by which the data's attribute shortens a work.
    static float GetAttributeEffect(int charID, eCharacterAttributeType type, const EffectMathData& data);
    // The same share for an attribute value.
    static float AttributeEffectOf(int value);
    // The attribute after the start effects of a work previewed on the island (assignment screens).
    static int GetAttribute_AllEffect(int mapID, int charID, int selectPropsID, eCharacterAttributeType type,
                                      eWorkType workType);
};
