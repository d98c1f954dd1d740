/*
 * Checks how lyrics text is cut into tokens and how a song's token lists are loaded, kept and
 * reloaded. The first test calls LyricsDecryption on plain strings; the others use a fixture that
 * replaces the library's text source with a map of in-memory files and counts the requests per
 * path. The library keeps its lists between calls, so a changed file or language reaches an
 * already loaded song after ReloadDatas. The counts tell a kept list from one that was read again.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "RhythmFixture.h"
#include "core/localization/LocalizationManager.h"
#include "core/services/CoreServices.h"
#include "rhythm/RhythmSetup.h"
#include "rhythm/SongLyricsLib.h"

namespace rhythm_test {
namespace {

using Tokens = std::vector<std::string>;

// A character outside brackets is a token of its own, a bracketed group is one token: "我[愛你]。"
// gives 我, then 愛你, and the flag decides about the final mark. In "[ab[c" the second bracket ends
// the group, so c stands alone. White space goes even inside a group. A bad byte becomes U+FFFD,
// so the two bytes of the cut-off character give two of them.
TEST(LyricsDecryptionTest, TokensOfTexts) {
    const struct {
        const char* name;
        std::string text;
        // True drops the full-width marks 。 and ， as the first list does; false keeps them as
        // tokens, as the B list does. The half-width comma is dropped even with false.
        bool exclusion;
        Tokens tokens;
    } cases[] = {
        {"bracket and list A punctuation", "我[愛你]。", true, {"我", "愛你"}},
        {"list B keeps the punctuation", "我[愛你]。", false, {"我", "愛你", "。"}},
        {"full-width comma", "你，好", true, {"你", "好"}},
        {"full-width comma in list B", "你，好", false, {"你", "，", "好"}},
        {"white space", "a b\nc\t\u3000d", true, {"a", "b", "c", "d"}},
        {"comma and control characters",
         "a,b\x07"
         "c\x08"
         "d",
         false,
         {"a", "b", "c", "d"}},
        {"dots", "[x.y]z.", true, {"x.y", "z"}},
        {"either bracket closes", "[ab[c", true, {"ab", "c"}},
        {"an unclosed group is dropped", "a[bc", true, {"a"}},
        {"an empty group", "[]", true, {""}},
        {"white space inside a group", "[la la]", true, {"lala"}},
        {"byte-order marks",
         "\xEF\xBB\xBF"
         "a\xEF\xBB\xBF"
         "b",
         true,
         {"a", "b"}},
        {"characters beyond 16 bits stay whole", "𠀋[𩸽x]", true, {"𠀋", "𩸽x"}},
        {"an emoji", "😀!", true, {"😀", "!"}},
        {"bytes that are no UTF-8",
         "a\xFF"
         "b",
         true,
         {"a", "\xEF\xBF\xBD", "b"}},
        {"a cut-off character", "a\xE6\x88", true, {"a", "\xEF\xBF\xBD", "\xEF\xBF\xBD"}},
        {"nothing", "", true, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SongLyricsLib::LyricsDecryption(c.text, c.exclusion), c.tokens) << c.name;
}

class SongLyricsLibTest : public RhythmFixture {
protected:
    void SetUp() override {
        RhythmFixture::SetUp();
        SongLyricsLib::SetTextSource([this](std::string_view path) -> std::optional<std::string> {
            // Counted before the lookup, so a request for a missing file counts too; the test of
            // song 4 relies on this.
            ++loads[std::string(path)];
            const auto found = files.find(std::string(path));
            if (found == files.end())
                return std::nullopt;
            return found->second;
        });
    }
    std::map<std::string, std::string> files;
    std::map<std::string, int> loads;
};

TEST_F(SongLyricsLibTest, ListsComeFromTheFilesOfTheLanguage) {
    files["SongLyrics/SongLyrics01"] = "[la][la]。";
    files["SongLyrics/SongLyrics01B"] = "[hum]。";
    files["SongLyrics/CN/SongLyrics01"] = "啦啦";
    LocalizationManager::LanguageSet(SystemLanguage::English);
    EXPECT_EQ(SongLyricsLib::GetLyricsData(1), (Tokens{"la", "la"}));
    EXPECT_EQ(SongLyricsLib::GetLyricsDataB(1), (Tokens{"hum", "。"}));
    EXPECT_EQ(SongLyricsLib::PathA(1), "SongLyrics/SongLyrics01");
    LocalizationManager::LanguageSet(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(SongLyricsLib::PathB(12), "SongLyrics/CN/SongLyrics12B");
    // The lists of song 1 were loaded in English, so they have to be read again. The CN folder has
    // no B file here, and the B list then ends up empty instead of falling back to the English
    // one.
    SongLyricsLib::ReloadDatas();
    EXPECT_EQ(SongLyricsLib::GetLyricsData(1), (Tokens{"啦", "啦"}));
    EXPECT_TRUE(SongLyricsLib::GetLyricsDataB(1).empty());
}

TEST_F(SongLyricsLibTest, ASongWithoutFilesGetsEmptyListsLoadedOnce) {
    EXPECT_TRUE(SongLyricsLib::GetLyricsData(4).empty());
    EXPECT_TRUE(SongLyricsLib::GetLyricsDataB(4).empty());
    EXPECT_TRUE(SongLyricsLib::LyricsData().contains(4));
    EXPECT_TRUE(SongLyricsLib::LyricsDataB().contains(4));
    // The entries exist although they are empty, so the repeated calls find them and the load
    // counts stay at 1.
    SongLyricsLib::GetLyricsData(4);
    SongLyricsLib::GetLyricsDataB(4);
    EXPECT_EQ(loads["SongLyrics/SongLyrics04"], 1);
    EXPECT_EQ(loads["SongLyrics/SongLyrics04B"], 1);
}

TEST_F(SongLyricsLibTest, LoadingKeepsAListAlreadyThere) {
    files["SongLyrics/SongLyrics02"] = "ab";
    EXPECT_TRUE(SongLyricsLib::LoadData_Resources(2));
    files["SongLyrics/SongLyrics02"] = "cd";
    EXPECT_FALSE(SongLyricsLib::LoadData_Resources(2));
    SongLyricsLib::LoadDataAdd(2);
    EXPECT_EQ(SongLyricsLib::GetLyricsData(2), (Tokens{"a", "b"}));
    files["SongLyrics/SongLyrics03"] = "";
    // False has another cause here than above: song 3 has no list yet, but its text is empty.
    EXPECT_FALSE(SongLyricsLib::LoadData_Resources(3));
}

TEST_F(SongLyricsLibTest, PreloadCoversTheCatalogueOnceAndDropsTheBListsOnReload) {
    FakeSongCatalogue library;
    library.songs = {{1, {}, {}}, {2, {}, {}}};
    MGSysteam::SetSongCatalogue(&library);
    files["SongLyrics/SongLyrics01"] = "x";
    SongLyricsLib::LoadDatas();
    EXPECT_EQ(SongLyricsLib::LyricsData().size(), 2u);
    EXPECT_TRUE(SongLyricsLib::LyricsDataB().empty());
    SongLyricsLib::LoadDatas();
    EXPECT_EQ(loads["SongLyrics/SongLyrics01"], 1);
    SongLyricsLib::GetLyricsDataB(1);
    SongLyricsLib::ReloadDatas();
    EXPECT_TRUE(SongLyricsLib::LyricsDataB().empty());
    // One read by the first LoadDatas, none by the second, one by the reload.
    EXPECT_EQ(loads["SongLyrics/SongLyrics01"], 2);
}

TEST_F(SongLyricsLibTest, ALanguageChangeReloads) {
    FakeSongCatalogue library;
    library.songs = {{1, {}, {}}};
    MGSysteam::SetSongCatalogue(&library);
    files["SongLyrics/SongLyrics01"] = "x";
    files["SongLyrics/CN/SongLyrics01"] = "y";
    LocalizationManager::LanguageSet(SystemLanguage::English);
    RhythmSetup::Register();
    EXPECT_EQ(SongLyricsLib::GetLyricsData(1), Tokens{"x"});
    LocalizationManager::LanguageSet(SystemLanguage::ChineseSimplified);
    // The start-up's language hook reaches the library through the core's slot.
    CoreServices::SongLyricsLib()->ReloadDatas();
    EXPECT_EQ(SongLyricsLib::GetLyricsData(1), Tokens{"y"});
}

TEST_F(SongLyricsLibTest, AnOversizedFileIsLeftAlone) {
    files["SongLyrics/SongLyrics05"] = std::string(SongLyricsLib::MaxFileBytes + 1, 'a');
    EXPECT_TRUE(SongLyricsLib::GetLyricsData(5).empty());
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "SongLyrics/SongLyrics05"));
}

}  // namespace
}  // namespace rhythm_test
