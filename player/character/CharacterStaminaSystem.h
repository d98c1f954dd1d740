#pragma once

#include <memory>

#include "data/save/model/CharacterValueStateData.h"
#include "engine/text/DateTime.h"
#include "player/character/CharacterMathStaminaResult.h"
#include "player/character/IAttributeGrowStrategy.h"

// Every character's stamina over time: one point every 600 s up to the Stamina attribute at the saved
// level, brought up to date whenever it is read or changed here (nothing runs in the background).
// The clock is the device's, in UTC. Nothing here writes the save file. Main thread only.
class CharacterStaminaSystem {
public:
    CharacterStaminaSystem() = delete;

    static constexpr int RecoverNeedMinutes = 10;
    static constexpr int RecoverNeedSeconds = RecoverNeedMinutes * 60;

    static bool IsInit();
    // The stamina now, stored back into the record; 0 for -1.
    static int GetRealStamina(int CharID);
    // Spends stamina, never below 0; amounts of 0 or less do nothing.
    static void ReduceStamina(int CharID, int amount);
    // Adds stamina; natural recovery stops at the maximum, rewards go above it.
    static void RecoverStamina(int CharID, int amount, bool isNatureRecover);
    // Refills to the maximum and closes the window.
    static void FullStamina(int CharID);
    // Once per run: the recovery for the time since the save's leave time.
    static void Init();
    // The recovery for time away; nothing in server mode or below one second.
    static void MathBackGameRecover(int backSeconds);
    // The window bookkeeping after a change.
    static void CheckCharacterStaminaMath(CharacterValueStateData& record,
                                          const CharacterMathStaminaResult& result);
    // The maximum: the Stamina attribute at the saved level.
    static int MaxStamina(int CharID);
    // Whether the character holds at least `amount` now (nothing created).
    static bool HasStamina(int CharID, int amount);

    // The same rules over one record with its maximum at `now` (the development server applies them
    // to its own copies of the records).
    static int RealStaminaOf(CharacterValueStateData& record, int max, engine::DateTime now);
    static void ReduceOn(CharacterValueStateData& record, int max, int amount, engine::DateTime now);
    static void RecoverOn(CharacterValueStateData& record, int max, int amount, bool isNatureRecover,
                          engine::DateTime now);
    static void CheckCharacterStaminaMath(CharacterValueStateData& record,
                                          const CharacterMathStaminaResult& result, engine::DateTime now);
};
