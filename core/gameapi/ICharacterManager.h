#pragma once

#include <string>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

struct CharacterValueStateData;

// The character family's reads of the save.
class ICharacterManager_Getter {
public:
    virtual ~ICharacterManager_Getter() = default;
    virtual CharacterValueStateData& GetCharacterValueStateData(int CharID) = 0;
};

// The player's actions on a character that change the save: feeding experience gems, and setting the
// piece the character wears on an island (with a local preview while choosing).
class ICharacterManager {
public:
    virtual ~ICharacterManager() = default;

    virtual ICharacterManager_Getter& CharacterManager_Getter() = 0;
    // Feeds sCount small (10), mCount medium (100) and lCount large (500) experience gems of the island.
    virtual engine::Task<ServerAPIResult> ExpGemAddExp(int mapID, int CharID, int sCount, int mCount,
                                                       int lCount, bool isRepeatApi) = 0;
    // Puts the piece into the character's slot of the island (two hours' lock); the empty id takes the
    // piece off.
    virtual engine::Task<ServerAPIResult> SetupEquipage(int mapID, int CharID, std::string equipItemID,
                                                        bool isRepeatApi) = 0;
    // Writes the id into the slot at once, keeping the lock; never reaches the server.
    virtual void SetupEquipage_Fake(int mapID, int CharID, const std::string& equipItemID) = 0;
};
