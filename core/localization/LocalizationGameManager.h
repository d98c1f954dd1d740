#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "core/localization/IGameTextTables.h"
#include "engine/text/TimeSpan.h"

// The game's composite texts, built from the string tables and the data tables (through
// GameTextSources): durations, attribute names, item and search-point names, birthdays, song
// challenge conditions and effect descriptions. Holds no state.
class LocalizationGameManager {
public:
    static constexpr int FirstItemTableId = 90001;
    static constexpr const char* BadMusicConditionLog = "音遊條件參數錯誤";

    static std::string GetTimeFormat(int totalSecond);
    static std::string GetTimeFormat(engine::TimeSpan span);

    // Attribute values 0 to 5 (Stamina … All); others give "".
    static std::string GetAttributeLocalString(int attribute);
    // The same, except that All (5) gives "".
    static std::string GetNeedAttributeLocalString(int attribute);
    template <typename Attribute>
    requires std::is_enum_v<Attribute>
    static std::string GetAttributeLocalString(Attribute attribute) {
        return GetAttributeLocalString(static_cast<int>(attribute));
    }
    template <typename Attribute>
    requires std::is_enum_v<Attribute>
    static std::string GetNeedAttributeLocalString(Attribute attribute) {
        return GetNeedAttributeLocalString(static_cast<int>(attribute));
    }

    static std::string GetSearchPointName(int searchPointId);
    static std::string GetItemName(int itemId);
    static std::string GetLocalMonthDayString(std::string_view month, std::string_view day);
    // A calendar date in the chosen language's order (the UI text "EventDateFormat": {0} year, {1}
    // month, {2} day).
    static std::string GetDateString(int year, int month, int day);

    // The condition of a song challenge in words.
    static std::string GetMusicCondition(int condType, int value1, int value2);
    // The same, preceded by the difficulty the song is played on.
    static std::string GetMusicCondition(int condType, int value1, int value2, int difficulty);
    // A condition record with CondType, CondValue1 and CondValue2.
    template <typename Condition>
    requires requires(const Condition& c) {
        c.CondType;
        c.CondValue1;
        c.CondValue2;
    }
    static std::string GetMusicCondition(const Condition& condition) {
        return GetMusicCondition(static_cast<int>(condition.CondType), static_cast<int>(condition.CondValue1),
                                 static_cast<int>(condition.CondValue2));
    }
    // A challenge with its condition in Cond.
    template <typename Challenge>
    requires requires(const Challenge& c) { c.Cond.CondType; }
    static std::string GetMusicCondition(const Challenge& challenge) {
        if (static_cast<int>(challenge.Cond.CondType) == 0)
            return PlaySpecifyDifficultySong();
        return GetMusicCondition(challenge.Cond);
    }

    static std::string GetEffectLocalString(int work, int worktype, int effectTypeA, int valueA1, int valueA2,
                                            int effectTypeB, int valueB1, int valueB2, int condType,
                                            int condValue1, int condValue2, int condDifficulty);
    static std::string GetEffectLocalString(const GameTextEffect& effect, int condType, int condValue1,
                                            int condValue2, int condDifficulty);

    static std::string GetSkillDataLocalString(int skillId);
    static std::string GetPropEffectLocalString(int propId);
    static std::string GetFestivalEffectLocalString(int festivalId);
    // Quality below 2: the "None" text.
    static std::string GetEquipmentEffectLocalString(int itemId, int quality);
    // The attribute bonus text; from quality 2 on followed by a line break and the effect text.
    static std::string GetAttributeEffectLocalString(int itemId, int quality, int level);

private:
    static std::string PlaySpecifyDifficultySong();
    static std::string EffectText(int type, int value1, int value2, int condType, int condValue1,
                                  int condValue2, int condDifficulty);
    static std::string WorkText(int work, int worktype);
    static std::string GradeText(std::string text, int value2);
    static std::string MissingTables(std::string_view what, int id);
};
