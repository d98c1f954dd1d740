/*
 * Checks the game texts that are put together from string tables and game data: times, names,
 * music conditions and effect descriptions. The fixture writes its own short string tables to
 * disk, points the resource root at them, and registers fake game tables and a fake attribute
 * text. A lookup by id then goes from a fake row through the string tables to the final text.
 * Since the table texts are short codes, an expected string shows which keys were picked and how
 * their marks were filled.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "core/localization/GameTextSources.h"
#include "core/localization/LocalizationGameManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/storage/Resources.h"
#include "engine/text/TimeSpan.h"
#include "tests/core/localization/LocalizationTestFixture.h"

namespace {

using Texts = std::map<std::string, std::string>;

// Holds one row per table under an id no other table uses, so a lookup in the wrong table finds
// nothing.
class FakeTables : public IGameTextTables {
public:
    std::map<int, std::string> searchPoints{{7, "spCave"}};
    std::map<int, std::string> etcItems{{90000, "etcCoin"}};
    std::map<int, std::string> items{{90001, "itemApple"}};
    // The eight numbers follow the order of the cases in EffectDescriptions: work, worktype, first
    // effect with two values, second effect with two values. Here effect 2 with value 15 gives
    // "E2(15) ", and -1 means there is no second effect.
    std::map<int, GameTextEffect> props{{300, {0, 0, 2, 15, 0, -1, 0, 0}}};
    std::map<int, GameTextEffect> equipage{{400, {3, 0, 0, 5, 1, 2, 10, 0}}};
    std::map<int, GameTextEffect> festivalBuffs{{500, {5, 0, 9, 20, 0, 3, 4, 0}}};
    // After the effect come the condition type, its two values and the difficulty: type 3 with 50,
    // 0 and difficulty 3 reads "(Hard)[Combo>=50]".
    std::map<int, GameTextSkill> skills{{600, {{0, 0, 100, 12, 0, -1, 0, 0}, 3, 50, 0, 3}}};

    std::optional<std::string> SearchPointLocalName(int id) const override { return Find(searchPoints, id); }
    std::optional<std::string> EtcItemLocalName(int id) const override { return Find(etcItems, id); }
    std::optional<std::string> ItemLocalName(int id) const override { return Find(items, id); }
    std::optional<GameTextEffect> PropsEffect(int id) const override { return Find(props, id); }
    std::optional<GameTextEffect> EquipageEffect(int id) const override { return Find(equipage, id); }
    std::optional<GameTextEffect> FestivalBuffEffect(int id) const override {
        return Find(festivalBuffs, id);
    }
    std::optional<GameTextSkill> SkillEffect(int id) const override { return Find(skills, id); }

private:
    // Answers with a copy of the row, or with no value for an unknown id, so callers never hold a
    // reference into the maps.
    template <typename Map>
    static std::optional<typename Map::mapped_type> Find(const Map& map, int id) {
        auto found = map.find(id);
        if (found == map.end())
            return std::nullopt;
        return found->second;
    }
};

// Spells out its three arguments in order, so swapped or wrong arguments change the expected text.
class FakeAttributeText : public IEquipageAttributeText {
public:
    std::string AttributeValueText(int itemId, int quality, int level) const override {
        return "bonus" + std::to_string(itemId) + "/" + std::to_string(quality) + "/" + std::to_string(level);
    }
};

// String tables of the test's own, so each expected text shows which keys were used.
class LocalizationGameManagerTest : public LocalizationTestFixture {
protected:
    // The order counts: the files must be written before the resource root points at them, and the
    // root must be set before the manager initializes and reads texts.
    void SetUp() override {
        LocalizationTestFixture::SetUp();
        // The process id in the folder name keeps test processes running at the same time from
        // overwriting each other's tables.
        root_ =
            std::filesystem::path(BRIM_TEST_OUTPUT_DIR) / ("core-game-texts-" + std::to_string(::getpid()));
        WriteTable("UI", {{"Format_DH", "D{0}H{1}"},
                          {"Format_HM", "H{0}M{1}"},
                          {"Format_MS", "M{0}S{1}"},
                          {"Format_S", "S{0}"},
                          {"Attribute_Stamina", "Sta"},
                          {"Attribute_Strength", "Str"},
                          {"Attribute_Agile", "Agi"},
                          {"Attribute_Collect", "Col"},
                          {"Attribute_Spirituality", "Spi"},
                          {"Attribute_All", "All"},
                          {"None", "none"}});
        // In the condition texts * takes the name of what is measured and $ the number, so
        // "[*>=$]" with Score and 9000 becomes "[Score>=9000]".
        WriteTable("MainGame", {{"PlaySpecifyDifficultySong", "PSDS"},
                                {"CondCountAbove", "[*>=$]"},
                                {"CondCountLess", "[*<=$]"},
                                {"CondPerAbove", "[*>=$%]"},
                                {"CondPerLess", "[*<=$%]"},
                                {"ReachFullConveyed", "FC"},
                                {"Rank", "Rank"},
                                {"Rank3", "B"},
                                {"Score", "Score"},
                                {"MaxCombo", "Combo"},
                                {"Grade0", "G0"},
                                {"Grade4", "G4"},
                                {"Diff3", "Hard"},
                                {"PlaySpecifyDifficulty", "On *"},
                                {"PlayDifficulty", "(*)"}});
        WriteTable("Effect", {{"Effect_WorkConditions2", "W2:*|"},
                              {"Effect_WorkConditions2_1", "W21:*|"},
                              {"Effect_WorkConditions2_2", "W22:*|"},
                              {"Effect_WorkConditions2_3", "W23:*|"},
                              {"Effect_WorkType1", "T1"},
                              {"Effect_WorkType2", "T2"},
                              {"Effect_WorkType6", "T6"},
                              {"Effect_WorkType8", "T8"},
                              {"Effect_WorkConditionsA2", "A2*|"},
                              {"Effect_WorkConditionsA3", "A3*|"},
                              {"Effect_WorkConditionsA5", "A5|"},
                              {"Effect_EffectType0", "E0(*,$)"},
                              {"Effect_EffectType2", "E2($)"},
                              {"Effect_EffectType3", "E3($)"},
                              {"Effect_EffectType7", "E7(*,$)"},
                              {"Effect_EffectType9", "E9($)"},
                              {"Effect_EffectType100", "E100($)"},
                              {"Effect_EffectType55", "E55($)"}});
        WriteTable("Item", {{"itemApple", "Apple"}, {"etcCoin", "Coin"}});
        WriteTable("SearchPoint", {{"spCave", "Cave"}});
        WriteTable("Character", {{"BirthdayFormat", "{0}/{1}"}, {"moon5", "May"}});
        engine::Resources::SetRoot(root_);
        LocalizationManager::Initialize();
        // Ownership passes to GameTextSources; a test that wants no tables replaces them with
        // null.
        GameTextSources::SetTables(std::make_unique<FakeTables>());
        GameTextSources::SetAttributeText(std::make_unique<FakeAttributeText>());
    }

    // Writes the JSON by hand without escaping, so keys and texts must not contain quotes,
    // backslashes or line breaks. Calling it again with the same name replaces the file. The
    // stream closes on return, which leaves the file complete for the reader.
    void WriteTable(const std::string& name, const Texts& texts) {
        std::filesystem::create_directories(root_ / "Localization" / "en");
        std::ofstream file(root_ / "Localization" / "en" / (name + ".json"));
        file << "{";
        bool first = true;
        for (const auto& [key, text] : texts) {
            file << (first ? "" : ",") << "\"" << key << "\":\"" << text << "\"";
            first = false;
        }
        file << "}";
    }

private:
    std::filesystem::path root_;
};

TEST_F(LocalizationGameManagerTest, TimeFormatPicksTheLargestUnitWithTwoDigits) {
    struct Case {
        int seconds;
        const char* text;
    };
    // The two largest units are shown and the rest is dropped: 3725 seconds are 1 hour, 2 minutes
    // and 5 seconds, giving "H01M02". Exactly one day, 86400, still shows its zero hours. Of the
    // negative times, -5 gives no text, while -60, which splits into minus one minute and zero
    // seconds, gives "S00".
    const Case cases[] = {{3725, "H01M02"},        {59, "S59"},    {0, "S00"},
                          {90061, "D01H01"},       {61, "M01S01"}, {86400, "D01H00"},
                          {36000 + 600, "H10M10"}, {-5, ""},       {-60, "S00"}};
    for (const auto& c : cases)
        EXPECT_EQ(LocalizationGameManager::GetTimeFormat(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(LocalizationGameManager::GetTimeFormat(engine::TimeSpan::FromMinutes(2.5)), "M02S30");
}

TEST_F(LocalizationGameManagerTest, AttributeNames) {
    const char* names[] = {"Sta", "Str", "Agi", "Col", "Spi", "All"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(LocalizationGameManager::GetAttributeLocalString(i), names[i]);
    // Indexes outside 0 to 5 give an empty text rather than an error.
    EXPECT_EQ(LocalizationGameManager::GetAttributeLocalString(6), "");
    EXPECT_EQ(LocalizationGameManager::GetAttributeLocalString(-1), "");
    // This variant also answers empty for index 5, the "All" entry, while 4 still has its name.
    EXPECT_EQ(LocalizationGameManager::GetNeedAttributeLocalString(5), "");
    EXPECT_EQ(LocalizationGameManager::GetNeedAttributeLocalString(4), "Spi");
}

TEST_F(LocalizationGameManagerTest, ItemNamesBelow90001ComeFromTheEtcItemTable) {
    // 90000 and 90001 lie on either side of the boundary between the two item tables.
    EXPECT_EQ(LocalizationGameManager::GetItemName(90000), "Coin");
    EXPECT_EQ(LocalizationGameManager::GetItemName(90001), "Apple");
    EXPECT_EQ(LocalizationGameManager::GetSearchPointName(7), "Cave");
    // The month is not printed as a number: "5" picks the key "moon5", whose text fills {0}, and
    // the day goes into {1} unchanged.
    EXPECT_EQ(LocalizationGameManager::GetLocalMonthDayString("5", "21"), "May/21");
}

TEST_F(LocalizationGameManagerTest, MusicConditions) {
    struct Case {
        int type, value1, value2;
        const char* text;
    };
    // For types 3 to 6 the second value chooses the measured thing: 0 is the combo, and 1 to 5 are
    // the grades counted from zero, so 5 reads "Grade4". With 6 or -1 the * stays in the text.
    // Types 4 and 6 use the "at most" wording, and 5 and 6 add the percent sign. For type 1 the
    // first value picks a rank name, so 3 reads "Rank3".
    const Case cases[] = {
        {0, 1, 1, "PSDS"},
        {1, 3, 0, "[Rank>=B]"},
        {2, 9000, 0, "[Score>=9000]"},
        {3, 50, 0, "[Combo>=50]"},
        {3, 10, 1, "[G0>=10]"},
        {4, 2, 5, "[G4<=2]"},
        {5, 80, 0, "[Combo>=80%]"},
        {6, 5, 1, "[G0<=5%]"},
        {3, 10, 6, "[*>=10]"},
        {3, 10, -1, "[*>=10]"},
        {7, 0, 0, "FC"},
        {8, 1, 1, ""},
        {-1, 0, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalizationGameManager::GetMusicCondition(c.type, c.value1, c.value2), c.text) << c.type;
    // The fourth argument is a difficulty, and 3 reads "Diff3". Type 0 places the name inside its
    // own text, while type 3 puts it in front in brackets.
    EXPECT_EQ(LocalizationGameManager::GetMusicCondition(0, 0, 0, 3), "On Hard");
    EXPECT_EQ(LocalizationGameManager::GetMusicCondition(3, 50, 0, 3), "(Hard)[Combo>=50]");
}

// A type local to this test can be accepted only by a template, so these calls check that records
// are taken by their shape.
struct Condition {
    int CondType = 0;
    int CondValue1 = 0;
    int CondValue2 = 0;
};
// Carries the condition one level down, in Cond, which the same call must also accept.
struct Challenge {
    Condition Cond;
};

TEST_F(LocalizationGameManagerTest, MusicConditionOfRecords) {
    EXPECT_EQ(LocalizationGameManager::GetMusicCondition(Condition{2, 700, 0}), "[Score>=700]");
    EXPECT_EQ(LocalizationGameManager::GetMusicCondition(Challenge{{0, 5, 5}}), "PSDS");
    EXPECT_EQ(LocalizationGameManager::GetMusicCondition(Challenge{{7, 0, 0}}), "FC");
}

TEST_F(LocalizationGameManagerTest, EffectDescriptions) {
    struct Case {
        int work, worktype, typeA, a1, a2, typeB, b1, b2, condType;
        const char* text;
    };
    // In the first row the second value 1 picks "Str" and the first value 5 fills $. A space
    // follows the first effect even when -1 says there is no second. For work 2 the worktype
    // chooses the wording: 1, 6 and 8 have their own keys, 2 uses the plain one, and 0 uses the A2
    // text with its * removed. Effect 7 leaves the name empty for attribute 5 and writes "Agi" for
    // 2. Effect 55 keeps its $ unfilled.
    const Case cases[] = {
        {0, 0, 0, 5, 1, -1, 0, 0, -1, "E0(Str,5) "},
        {2, 2, 2, 10, 0, -1, 0, 0, -1, "W2:T2|E2(10) "},
        {2, 6, 2, 10, 0, -1, 0, 0, -1, "W22:T6|E2(10) "},
        {2, 8, 2, 10, 0, -1, 0, 0, -1, "W23:T8|E2(10) "},
        {2, 1, 2, 10, 0, -1, 0, 0, -1, "W21:T1|E2(10) "},
        {2, 0, 2, 10, 0, -1, 0, 0, -1, "A2|E2(10) "},
        {3, 2, 3, 4, 0, 9, 7, 0, -1, "A3*|E3(4) E9(7)"},
        {0, 0, 7, 3, 5, 7, 3, 2, -1, "E7(,3) E7(Agi,3)"},
        {0, 0, 55, 1, 1, -1, 0, 0, -1, "E55($) "},
        {0, 0, 100, 12, 0, -1, 0, 0, 2, "(Hard)[Score>=50]E100(12) "},
    };
    for (const auto& c : cases) {
        // The trailing 50, 0 and 3 are the same for all rows and show up just in the last one,
        // whose condition type is 2; the others pass -1.
        EXPECT_EQ(LocalizationGameManager::GetEffectLocalString(c.work, c.worktype, c.typeA, c.a1, c.a2,
                                                                c.typeB, c.b1, c.b2, c.condType, 50, 0, 3),
                  c.text)
            << c.work << "/" << c.worktype << "/" << c.typeA;
    }
}

TEST_F(LocalizationGameManagerTest, SongEffectWithoutConditionLogsAndKeepsItsText) {
    // Effect 100 needs a music condition. With type -1 the $ is left unfilled, no condition is put
    // in front, and the problem is logged.
    EXPECT_EQ(LocalizationGameManager::GetEffectLocalString(0, 0, 100, 12, 0, -1, 0, 0, -1, 0, 0, 2),
              "E100($) ");
    EXPECT_TRUE(Log().Contains("音遊條件參數錯誤"));
}

TEST_F(LocalizationGameManagerTest, RowEffectsOfSkillsPropsFestivalsAndEquipment) {
    EXPECT_EQ(LocalizationGameManager::GetSkillDataLocalString(600), "(Hard)[Combo>=50]E100(12) ");
    EXPECT_EQ(LocalizationGameManager::GetPropEffectLocalString(300), "E2(15) ");
    EXPECT_EQ(LocalizationGameManager::GetFestivalEffectLocalString(500), "A5|E9(20) E3(4)");
    // For item 400 the effect text appears with a second argument of 2, while 1 gives the "None"
    // entry.
    EXPECT_EQ(LocalizationGameManager::GetEquipmentEffectLocalString(400, 1), "none");
    EXPECT_EQ(LocalizationGameManager::GetEquipmentEffectLocalString(400, 2), "A3*|E0(Str,5) E2(10)");
    EXPECT_EQ(LocalizationGameManager::GetAttributeEffectLocalString(400, 1, 4), "bonus400/1/4");
    // With 3 the attribute bonus comes first and the effect text follows on a new line; with 1,
    // above, the bonus stands alone.
    EXPECT_EQ(LocalizationGameManager::GetAttributeEffectLocalString(400, 3, 4),
              "bonus400/3/4\nA3*|E0(Str,5) E2(10)");
}

TEST_F(LocalizationGameManagerTest, WithoutTablesTheLookupLogsAndAnswersTheId) {
    // Having no tables differs from having no such row: here the id itself comes back as text
    // along with a warning, whereas an unknown row gives an empty text.
    GameTextSources::SetTables(nullptr);
    EXPECT_EQ(LocalizationGameManager::GetItemName(90001), "90001");
    EXPECT_EQ(LocalizationGameManager::GetSkillDataLocalString(600), "600");
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "no data tables registered"));
}

TEST_F(LocalizationGameManagerTest, UnknownRowsGiveEmptyTexts) {
    EXPECT_EQ(LocalizationGameManager::GetItemName(123456), "");
    EXPECT_EQ(LocalizationGameManager::GetPropEffectLocalString(1), "");
}

}  // namespace
