/*
 * Builds display texts by fetching a template from the string tables and replacing its marks with
 * numbers or with further looked-up words. Lookups by id first read a row through GameTextSources,
 * then turn its name key or effect columns into text. Skills, props, festivals and equipment all
 * end in GetEffectLocalString, which joins a work condition and two effects; song effects also
 * pull in the music condition text. Nothing is cached here, so each call asks the string tables
 * again.
 */
#include "core/localization/LocalizationGameManager.h"

#include <array>

#include "core/localization/GameTextSources.h"
#include "core/localization/LocalizationManager.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* EffectTable = "Effect";
constexpr const char* SearchPointTable = "SearchPoint";
// The position is the attribute number, so the order must stay as it is: 0 gives Attribute_Stamina
// and 5, AllAttributes, gives Attribute_All.
constexpr std::array<const char*, 6> AttributeKeys{"Attribute_Stamina",      "Attribute_Strength",
                                                   "Attribute_Agile",        "Attribute_Collect",
                                                   "Attribute_Spirituality", "Attribute_All"};
constexpr int AllAttributes = 5;

std::string TwoDigits(int value) {
    return value <= 9 ? "0" + std::to_string(value) : std::to_string(value);
}

// Searching resumes after the inserted text, so a replacement that itself contains the mark is not
// replaced again and the loop ends. The mark must not be empty; the callers here pass "*" or "$".
// A text without the mark comes back unchanged.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    size_t position = 0;
    while ((position = text.find(from, position)) != std::string::npos) {
        text.replace(position, from.size(), to);
        position += to.size();
    }
    return text;
}

std::string MainGameText(std::string_view key) {
    return LocalizationManager::GetTranslation(LocalizationTable::MainGame, key);
}

std::string EffectTableText(std::string_view key) {
    return LocalizationManager::GetTranslation(EffectTable, key);
}

}  // namespace

std::string LocalizationGameManager::GetTimeFormat(int totalSecond) {
    return GetTimeFormat(engine::TimeSpan::FromSeconds(totalSecond));
}

// Shows the two largest units that apply and drops the rest. A span of 1 hour, 2 minutes and 5
// seconds fails the day test, passes the hour test and fills Format_HM with "01" and "02". The
// tests must run from the largest unit down, or a span of days would be shown as hours.
std::string LocalizationGameManager::GetTimeFormat(engine::TimeSpan span) {
    const int days = span.Days();
    const int hours = span.Hours();
    const int minutes = span.Minutes();
    const int seconds = span.Seconds();
    if (days >= 1)
        return LocalizationManager::GetTranslation(LocalizationTable::UI, "Format_DH",
                                                   {TwoDigits(days), TwoDigits(hours)});
    if (hours >= 1)
        return LocalizationManager::GetTranslation(LocalizationTable::UI, "Format_HM",
                                                   {TwoDigits(hours), TwoDigits(minutes)});
    if (minutes >= 1)
        return LocalizationManager::GetTranslation(LocalizationTable::UI, "Format_MS",
                                                   {TwoDigits(minutes), TwoDigits(seconds)});
    // A negative span fails every test above, and its negative seconds would be padded to
    // something like "0-5", so it gives no text instead.
    if (seconds < 0)
        return "";
    return LocalizationManager::GetTranslation(LocalizationTable::UI, "Format_S", {TwoDigits(seconds)});
}

std::string LocalizationGameManager::GetAttributeLocalString(int attribute) {
    if (attribute < 0 || attribute >= static_cast<int>(AttributeKeys.size()))
        return "";
    return LocalizationManager::GetTranslation(LocalizationTable::UI,
                                               AttributeKeys[static_cast<size_t>(attribute)]);
}

std::string LocalizationGameManager::GetNeedAttributeLocalString(int attribute) {
    if (attribute == AllAttributes)
        return "";
    return GetAttributeLocalString(attribute);
}

// Shared fallback for when no data tables are registered: it logs and returns the id as text, so
// 42 shows as "42". An id without a row is a different case, for which the callers log and return
// an empty string.
std::string LocalizationGameManager::MissingTables(std::string_view what, int id) {
    engine::Log::Warning("Game texts: no data tables registered for " + std::string(what) + " " +
                         std::to_string(id));
    return std::to_string(id);
}

std::string LocalizationGameManager::GetSearchPointName(int searchPointId) {
    const IGameTextTables* tables = GameTextSources::Tables();
    if (tables == nullptr)
        return MissingTables("search point", searchPointId);
    const auto name = tables->SearchPointLocalName(searchPointId);
    if (!name) {
        engine::Log::Warning("Game texts: no search point " + std::to_string(searchPointId));
        return "";
    }
    return LocalizationManager::GetTranslation(SearchPointTable, *name);
}

std::string LocalizationGameManager::GetItemName(int itemId) {
    const IGameTextTables* tables = GameTextSources::Tables();
    if (tables == nullptr)
        return MissingTables("item", itemId);
    // The id alone decides which table is asked: 90000 is looked up among the etc items, 90001
    // among the items. There is no second try in the other table.
    const auto name =
        itemId < FirstItemTableId ? tables->EtcItemLocalName(itemId) : tables->ItemLocalName(itemId);
    if (!name) {
        engine::Log::Warning("Game texts: no item " + std::to_string(itemId));
        return "";
    }
    return LocalizationManager::GetTranslation(LocalizationTable::Item, *name);
}

// Two lookups: the month number becomes a key, so "3" reads "moon3", and the resulting month name
// is then the first argument of BirthdayFormat. The day is passed on as given, without padding.
std::string LocalizationGameManager::GetLocalMonthDayString(std::string_view month, std::string_view day) {
    const std::string monthText =
        LocalizationManager::GetTranslation(LocalizationTable::Character, "moon" + std::string(month));
    return LocalizationManager::GetTranslation(LocalizationTable::Character, "BirthdayFormat",
                                               {monthText, std::string(day)});
}

std::string LocalizationGameManager::GetDateString(int year, int month, int day) {
    return LocalizationManager::GetTranslation(
        LocalizationTable::UI, "EventDateFormat",
        {std::to_string(year), std::to_string(month), std::to_string(day)});
}

std::string LocalizationGameManager::PlaySpecifyDifficultySong() {
    return MainGameText("PlaySpecifyDifficultySong");
}

// Fills "*" with what is being counted. 0 means max combo, and 1 to 5 are shifted down by one to
// the keys Grade0 to Grade4, so 3 reads Grade2. With any other value the text keeps its "*".
std::string LocalizationGameManager::GradeText(std::string text, int value2) {
    if (value2 == 0)
        return ReplaceAll(std::move(text), "*", MainGameText("MaxCombo"));
    if (value2 >= 1 && value2 <= 5)
        return ReplaceAll(std::move(text), "*", MainGameText("Grade" + std::to_string(value2 - 1)));
    return text;
}

// In the templates "*" stands for what is measured and "$" for the amount. For type 3 with values
// 50 and 0, CondCountAbove gets 50 for "$" and then, through GradeText, the MaxCombo text for "*".
// Only types 3 to 6 use value2. An unknown type gives an empty string.
std::string LocalizationGameManager::GetMusicCondition(int condType, int value1, int value2) {
    const std::string value = std::to_string(value1);
    switch (condType) {
        case 0:
            return PlaySpecifyDifficultySong();
        case 1: {
            std::string text = ReplaceAll(MainGameText("CondCountAbove"), "*", MainGameText("Rank"));
            // For a rank the amount is itself a word: value1 3 reads the key Rank3 rather than
            // printing the number.
            return ReplaceAll(std::move(text), "$", MainGameText("Rank" + value));
        }
        case 2: {
            std::string text = ReplaceAll(MainGameText("CondCountAbove"), "*", MainGameText("Score"));
            return ReplaceAll(std::move(text), "$", value);
        }
        case 3:
            return GradeText(ReplaceAll(MainGameText("CondCountAbove"), "$", value), value2);
        case 4:
            return GradeText(ReplaceAll(MainGameText("CondCountLess"), "$", value), value2);
        case 5:
            return GradeText(ReplaceAll(MainGameText("CondPerAbove"), "$", value), value2);
        case 6:
            return GradeText(ReplaceAll(MainGameText("CondPerLess"), "$", value), value2);
        case 7:
            return MainGameText("ReachFullConveyed");
        default:
            return "";
    }
}

// Type 0 has no condition beyond the difficulty, so it uses a template of its own and ignores both
// values. For the other types the difficulty sentence comes first and the condition is appended
// directly, without a separator. An unknown type leaves just the difficulty sentence.
std::string LocalizationGameManager::GetMusicCondition(int condType, int value1, int value2, int difficulty) {
    const std::string difficultyText = MainGameText("Diff" + std::to_string(difficulty));
    if (condType == 0)
        return ReplaceAll(MainGameText("PlaySpecifyDifficulty"), "*", difficultyText);
    return ReplaceAll(MainGameText("PlayDifficulty"), "*", difficultyText) +
           GetMusicCondition(condType, value1, value2);
}

// Describes when an effect applies; work 0 means no restriction and gives no text. Only work 2
// looks at worktype, which picks the sentence and also supplies the name for its "*". With
// worktype 6 the sentence is Effect_WorkConditions2_2 and the name is Effect_WorkType6.
std::string LocalizationGameManager::WorkText(int work, int worktype) {
    if (work == 0)
        return "";
    const std::string general = "Effect_WorkConditionsA" + std::to_string(work);
    if (work != 2)
        return EffectTableText(general);
    const char* key = nullptr;
    switch (worktype) {
        case 2:
            key = "Effect_WorkConditions2";
            break;
        case 5:
        case 6:
        case 7:
            key = "Effect_WorkConditions2_2";
            break;
        case 8:
            key = "Effect_WorkConditions2_3";
            break;
        case 1:
        case 3:
        case 4:
            key = "Effect_WorkConditions2_1";
            break;
        // A worktype without a sentence of its own falls back to the general text for work 2, with
        // the "*" removed because there is no name to put there.
        default:
            return ReplaceAll(EffectTableText(general), "*", "");
    }
    return ReplaceAll(EffectTableText(key), "*",
                      EffectTableText("Effect_WorkType" + std::to_string(worktype)));
}

// Type -1 marks an unused effect slot. Otherwise the type number selects the template, "$" takes
// value1, and for types 0, 1, 6 and 7 value2 is the attribute named at "*". An attribute outside 0
// to 5 removes the "*". Types not listed return their template unfilled.
std::string LocalizationGameManager::EffectText(int type, int value1, int value2, int condType,
                                                int condValue1, int condValue2, int condDifficulty) {
    if (type == -1)
        return "";
    std::string text = EffectTableText("Effect_EffectType" + std::to_string(type));
    const std::string value = std::to_string(value1);
    switch (type) {
        case 0:
        case 1:
        case 6:
            text = ReplaceAll(std::move(text), "*", GetAttributeLocalString(value2));
            return ReplaceAll(std::move(text), "$", value);
        case 2:
        case 3:
        case 4:
        case 5:
        case 8:
        case 9:
            return ReplaceAll(std::move(text), "$", value);
        // Unlike types 0, 1 and 6, this one leaves out the name when the attribute is All (5).
        case 7:
            text = ReplaceAll(std::move(text), "*", GetNeedAttributeLocalString(value2));
            return ReplaceAll(std::move(text), "$", value);
        // Song effects put the music condition in front of the effect text, so they need a real
        // condition type. With a negative one they log and return the template with "$" still in
        // it.
        case 100:
        case 101:
            if (condType < 0) {
                engine::Log::Warning(BadMusicConditionLog);
                return text;
            }
            return GetMusicCondition(condType, condValue1, condValue2, condDifficulty) +
                   ReplaceAll(std::move(text), "$", value);
        default:
            return text;
    }
}

// Both effects get the same song condition. The space between them is added even when a slot is
// unused, so a row with one effect in the first slot yields a text that ends in a space.
std::string LocalizationGameManager::GetEffectLocalString(int work, int worktype, int effectTypeA,
                                                          int valueA1, int valueA2, int effectTypeB,
                                                          int valueB1, int valueB2, int condType,
                                                          int condValue1, int condValue2,
                                                          int condDifficulty) {
    return WorkText(work, worktype) +
           EffectText(effectTypeA, valueA1, valueA2, condType, condValue1, condValue2, condDifficulty) + " " +
           EffectText(effectTypeB, valueB1, valueB2, condType, condValue1, condValue2, condDifficulty);
}

std::string LocalizationGameManager::GetEffectLocalString(const GameTextEffect& effect, int condType,
                                                          int condValue1, int condValue2,
                                                          int condDifficulty) {
    return GetEffectLocalString(effect.work, effect.worktype, effect.effecttypea, effect.valuea1,
                                effect.valuea2, effect.effecttypeb, effect.valueb1, effect.valueb2, condType,
                                condValue1, condValue2, condDifficulty);
}

std::string LocalizationGameManager::GetSkillDataLocalString(int skillId) {
    const IGameTextTables* tables = GameTextSources::Tables();
    if (tables == nullptr)
        return MissingTables("skill", skillId);
    const auto skill = tables->SkillEffect(skillId);
    if (!skill) {
        engine::Log::Warning("Game texts: no skill " + std::to_string(skillId));
        return "";
    }
    return GetEffectLocalString(skill->effect, skill->condtype, skill->condvalue1, skill->condvalue2,
                                skill->conddiff);
}

namespace {

// Props, equipment and festivals carry no song condition.
constexpr int NoCondition = -1;
// Has no influence on the text: with NoCondition, EffectText returns before it reads the
// difficulty.
constexpr int NoConditionDifficulty = 2;

}  // namespace

std::string LocalizationGameManager::GetPropEffectLocalString(int propId) {
    const IGameTextTables* tables = GameTextSources::Tables();
    if (tables == nullptr)
        return MissingTables("prop", propId);
    const auto effect = tables->PropsEffect(propId);
    if (!effect) {
        engine::Log::Warning("Game texts: no prop " + std::to_string(propId));
        return "";
    }
    return GetEffectLocalString(*effect, NoCondition, 0, 0, NoConditionDifficulty);
}

std::string LocalizationGameManager::GetFestivalEffectLocalString(int festivalId) {
    const IGameTextTables* tables = GameTextSources::Tables();
    if (tables == nullptr)
        return MissingTables("festival", festivalId);
    const auto effect = tables->FestivalBuffEffect(festivalId);
    if (!effect) {
        engine::Log::Warning("Game texts: no festival buff for " + std::to_string(festivalId));
        return "";
    }
    return GetEffectLocalString(*effect, NoCondition, 0, 0, NoConditionDifficulty);
}

std::string LocalizationGameManager::GetEquipmentEffectLocalString(int itemId, int quality) {
    // Tested before the tables are fetched, so low-quality equipment gets its "None" text even
    // when no tables are registered.
    if (quality < 2)
        return LocalizationManager::GetTranslation(LocalizationTable::UI, "None");
    const IGameTextTables* tables = GameTextSources::Tables();
    if (tables == nullptr)
        return MissingTables("equipment", itemId);
    const auto effect = tables->EquipageEffect(itemId);
    if (!effect) {
        engine::Log::Warning("Game texts: no equipment " + std::to_string(itemId));
        return "";
    }
    return GetEffectLocalString(*effect, NoCondition, 0, 0, NoConditionDifficulty);
}

// The two parts are independent: without a registered bonus text the first part stays empty and a
// warning is logged, but the effect is still added.
std::string LocalizationGameManager::GetAttributeEffectLocalString(int itemId, int quality, int level) {
    std::string text;
    if (const IEquipageAttributeText* attributeText = GameTextSources::AttributeText())
        text = attributeText->AttributeValueText(itemId, quality, level);
    else
        engine::Log::Warning("Game texts: no equipment attribute text registered for " +
                             std::to_string(itemId));
    // The same limit as in GetEquipmentEffectLocalString, so its "None" text never ends up below
    // the bonus.
    if (quality >= 2)
        text += "\n" + GetEquipmentEffectLocalString(itemId, quality);
    return text;
}
