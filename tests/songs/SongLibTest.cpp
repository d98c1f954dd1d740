/*
 * Tests the song catalogue: which songs and charts are listed, playable or for sale, how the lists
 * are sorted, how the selection follows them, and which event unlocks are pending. A test fills
 * the fake ownership, builds a catalogue from sheet rows, then reads songs through Find and the
 * per-difficulty lists. The order matters, because lists reflect what was owned when they were
 * last sorted, and later grants need a new sort. Song, difficulty and list position are shared
 * static state in MGSysteam.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "songs/SongData.h"
#include "songs/SongLib.h"
#include "songs/SongRecordManager.h"
#include "tests/songs/SongsFixture.h"

namespace songs_test {
namespace {

class SongLibTest : public SongsFixture {};

// ---- unlock rules and prices

struct ChartCase {
    const char* name;
    // Unlock code of chart 2. "-1" closes it, "0" opens it, "2" leaves it to the island map, C
    // with a level sells it for coins, and EU_ with an event id ties it to that event.
    std::string code;
    bool owned;      // chart granted
    bool mapOpen;    // unlocked on the island map
    bool eventOpen;  // event "EV1" unlocked
    bool shown;
    bool playable;
    // Coins asked for the chart, -1 when it has no price. Buying does not clear it: the bought C3
    // chart still answers 100.
    int price;
};

TEST_F(SongLibTest, ChartCodesDecideWhetherChartTwoIsShownPlayableAndItsPrice) {
    // The digits after C pick an entry of the price table: C0 costs 30, C3 100 and C9 1000. C10
    // lies outside, so the chart is still shown but has no price. A grant opens a chart with an
    // unknown code, yet does nothing for "-1" or "2".
    const std::vector<ChartCase> cases = {
        {"never", "-1", true, true, true, false, false, -1},
        {"always", "0", false, false, false, true, true, -1},
        {"map only", "2", false, false, false, false, false, -1},
        {"map open", "2", false, true, false, true, true, -1},
        {"map code ignores a grant", "2", true, false, false, false, false, -1},
        {"coin level 3", "C3", false, false, false, true, false, 100},
        {"coin level 0", "C0", false, false, false, true, false, 30},
        {"coin level 9", "C9", false, false, false, true, false, 1000},
        {"coin level out of table", "C10", false, false, false, true, false, -1},
        {"coin bought", "C3", true, false, false, true, true, 100},
        {"bare C", "C", false, false, false, false, false, -1},
        {"event locked", "EU_EV1", false, false, false, false, false, -1},
        {"event open", "EU_EV1", false, false, true, true, true, -1},
        {"event id too short", "EU_E1", false, false, false, false, false, -1},
        {"unknown code", "X7", false, false, false, false, false, -1},
        {"unknown code granted", "X7", true, false, false, true, true, -1},
    };
    for (const ChartCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fake ownership outlives each round, so it is emptied before the next case adds its
        // own grants.
        ownership->charts.clear();
        ownership->mapCharts.clear();
        ownership->events.clear();
        if (c.owned)
            ownership->charts.insert({1, 2});
        if (c.mapOpen)
            ownership->mapCharts.insert({1, 2});
        if (c.eventOpen)
            ownership->events.insert("EV1");
        // The four codes belong to charts 2 to 5 and chart 1 has none, so the code under test
        // comes first.
        BuildCatalogue({Row(1, {1, 2, 3, 4, 5}, {c.code, "0", "0", "0"})});
        const SongLib::SongPtr song = SongLib::Find(1);
        ASSERT_NE(song, nullptr);
        EXPECT_EQ(song->isChartShow(2, false), c.shown);
        EXPECT_EQ(song->isChartUnlocked(2), c.playable);
        EXPECT_EQ(song->GetChartUnlockCoin(2), c.price);
    }
}

struct SongCase {
    const char* name;
    int type;
    // Event id for types 3 and 4. "EV7" is too short to count as one.
    std::string value;
    bool owned;
    bool eventOpen;
    bool listed;
    bool unlocked;
};

TEST_F(SongLibTest, UnlockTypesDecideWhetherASongIsListedAndPlayable) {
    // Being listed and being playable are separate. Types 1 and 3 stay in the list while locked,
    // but type 2 appears once it is owned. Type -1 stays hidden even when the song is owned and
    // its event is open. For type 3 either the event or a purchase is enough.
    const std::vector<SongCase> cases = {
        {"hidden", -1, "", true, true, false, false},
        {"free", 0, "", false, false, true, true},
        {"owned type locked", 1, "", false, false, true, false},
        {"owned type bought", 1, "", true, false, true, true},
        {"event locked", 3, "EV77", false, false, true, false},
        {"event open", 3, "EV77", false, true, true, true},
        {"event song bought", 3, "EV77", true, false, true, true},
        {"event name too short", 3, "EV7", false, true, true, false},
        {"type 4 event open", 4, "EV77", false, true, true, true},
        {"type 2 locked", 2, "", false, false, false, false},
        {"type 2 owned", 2, "", true, false, true, true},
        {"type 5 owned", 5, "", true, false, true, true},
    };
    for (const SongCase& c : cases) {
        SCOPED_TRACE(c.name);
        ownership->songs.clear();
        ownership->events.clear();
        if (c.owned)
            ownership->songs.insert(1);
        if (c.eventOpen)
            ownership->events.insert("EV77");
        // All charts are free here, so the song's own type alone decides the outcome.
        BuildCatalogue({Row(1, {1, 2, 3, 4, 5}, {"0", "0", "0", "0"}, c.type, c.value)});
        EXPECT_EQ(SongLib::Find(1)->isUnlocked(), c.unlocked);
        EXPECT_EQ(Ids(SongLib::List(1)).size(), c.listed ? 1u : 0u);
        EXPECT_EQ(Ids(SongLib::UnlockedList(1)).size(), c.unlocked ? 1u : 0u);
    }
}

TEST_F(SongLibTest, TestModeUnlocksEverySongAndChartThatExists) {
    // Test mode passes over ownership, coin, event and map locks, but not over what the sheet
    // closes: chart 5 has the value -1 and song 2 the type -1, and both stay locked.
    ownership->songtest = true;
    BuildCatalogue(
        {Row(1, {1, 2, 3, 4, -1}, {"C3", "EU_EV99", "2", "-1"}, 1), Row(2, {1, 2, 3, 4, 5}, Open, -1)});
    const SongLib::SongPtr song = SongLib::Find(1);
    EXPECT_TRUE(song->isUnlocked());
    for (int d = 1; d <= 4; ++d)
        EXPECT_TRUE(song->isChartUnlocked(d)) << d;
    EXPECT_FALSE(song->isChartUnlocked(5));
    EXPECT_FALSE(SongLib::Find(2)->isUnlocked());
}

TEST_F(SongLibTest, CoinLockedChartsTwoAndThreeAreListedBeforePurchaseFourAndFiveOnlyAfter) {
    BuildCatalogue({Row(1, {1, 2, 3, 4, 5}, {"C3", "C3", "C3", "C3"})});
    for (int d = 1; d <= 3; ++d)
        EXPECT_EQ(SongLib::List(d).size(), 1u) << d;
    EXPECT_TRUE(SongLib::List(4).empty());
    EXPECT_TRUE(SongLib::List(5).empty());
    ownership->charts.insert({1, 4});
    // The grant came after the catalogue was built, so the lists have to be made again before
    // chart 4 can turn up in them.
    SongLib::ResetSorting();
    EXPECT_EQ(SongLib::List(4).size(), 1u);
}

TEST_F(SongLibTest, DifficultyTextAndPlusMarkFollowTheSheetValue) {
    // The text drops the fraction, so 12.6 and 12.5 both read "12", and the plus mark tells them
    // apart.
    BuildCatalogue({Row(1, {12.6f, 12.5f, 3, -1, 0.6f})});
    const SongLib::SongPtr song = SongLib::Find(1);
    EXPECT_EQ(song->DifficultyString(0), "12");
    EXPECT_TRUE(song->DifficultyPlus[0]);
    EXPECT_EQ(song->DifficultyString(1), "12");
    EXPECT_FALSE(song->DifficultyPlus[1]);
    // Indexes count from 0, so 5 is one past the last chart. It gives the text of a chart that
    // does not exist.
    EXPECT_EQ(song->DifficultyString(5), "-1");
    EXPECT_FALSE(song->isChartOpen(4));
    EXPECT_EQ(song->GetFullcombo(0), 0);
}

TEST_F(SongLibTest, ADuplicateSongIdKeepsTheFirstRow) {
    SongSheet second = Row(1);
    // The title is what tells the two rows apart, and so shows which one survived.
    second.Songname = "Second";
    BuildCatalogue({Row(1), second});
    EXPECT_EQ(SongLib::Songs().size(), 1u);
    EXPECT_EQ(SongLib::Find(1)->SongName(), "Song 1");
    EXPECT_TRUE(Log().Contains("資料錯誤，歌曲ID重複1"));
}

// ---- the lists and the sort modes

TEST_F(SongLibTest, TheFiveSortModesOrderTheListsAscendingByTheirKey) {
    // Sort keys differ by mode, so each mode gives its own order.
    std::vector<SongSheet> rows = {Row(1, {3, 2, 3, 4, 5}), Row(2, {1, 2, 3, 4, -1}),
                                   Row(3, {2, 2, 3, -1, 5})};
    rows[0].Sort = 2, rows[1].Sort = 3, rows[2].Sort = 1;
    // Read each key as song 1, 2, 3. Sortsong 3, 1, 2 puts song 2 first, then 3, then 1. Sort 2,
    // 3, 1 gives 3, 1, 2 for the default mode.
    rows[0].Sortsong = 3, rows[1].Sortsong = 1, rows[2].Sortsong = 2;
    rows[0].Sortartist = 1, rows[1].Sortartist = 3, rows[2].Sortartist = 2;
    BuildCatalogue(rows);
    // Scores are held per chart, the first for chart 1. Song 1 stays unplayed at 0, so Rank orders
    // the songs 1, 3, 2, from the lowest score to the highest.
    SongLib::Find(2)->songRecord.SetScore({900000, 0, 0, 0, 0});
    SongLib::Find(3)->songRecord.SetScore({800000, 0, 0, 0, 0});
    struct Case {
        eSongSort mode;
        std::vector<int> order;
    };
    const std::vector<Case> cases = {
        {eSongSort::Difficulty, {2, 3, 1}}, {eSongSort::SongName, {2, 3, 1}}, {eSongSort::Artist, {1, 3, 2}},
        {eSongSort::Rank, {1, 3, 2}},       {eSongSort::Default, {3, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SongLib::SetSortSelect(c.mode);
        EXPECT_EQ(Ids(SongLib::List(1)), c.order);
        // All three songs are unlocked, so the unlocked list must match the full one in order too.
        EXPECT_EQ(Ids(SongLib::UnlockedList(1)), c.order);
    }
}

TEST_F(SongLibTest, TheTenListsHoldTheSongsOfEachChartAndTheUnlockedOnes) {
    ownership->songs.insert(3);
    BuildCatalogue(
        {Row(1, {1, 2, 3, -1, -1}), Row(2, {1, -1, 3, 4, -1}, Open, 1), Row(3, {1, 2, 3, 4, 5}, Open, 1)});
    // One entry per chart. Song 2 is locked, so it is in the shown lists of charts 1, 3 and 4 but
    // in no unlocked list. Song 3 has the same type but is owned. A song whose sheet value is -1
    // is missing from that chart's lists.
    const std::vector<std::vector<int>> shown = {{1, 2, 3}, {1, 3}, {1, 2, 3}, {2, 3}, {3}};
    const std::vector<std::vector<int>> unlocked = {{1, 3}, {1, 3}, {1, 3}, {3}, {3}};
    // Five charts with two lists each, one of all shown songs and one of the unlocked.
    EXPECT_EQ(SongLib::SongDataLibSort().size(), 10u);
    for (int d = 1; d <= 5; ++d) {
        SCOPED_TRACE(d);
        std::vector<int> list = Ids(SongLib::List(d));
        // Membership is what counts here, so the copies are sorted by id and the sort mode has no
        // say.
        std::sort(list.begin(), list.end());
        EXPECT_EQ(list, shown[static_cast<size_t>(d - 1)]);
        std::vector<int> ul = Ids(SongLib::UnlockedList(d));
        std::sort(ul.begin(), ul.end());
        EXPECT_EQ(ul, unlocked[static_cast<size_t>(d - 1)]);
    }
}

TEST_F(SongLibTest, DefaultModeSortsLockedSongsLastAndTheSelectionIsKeptAcrossAReSort) {
    BuildCatalogue({Row(1), Row(2, {1, 2, 3, 4, 5}, Open, 1), Row(3), Row(4)});
    EXPECT_EQ(Ids(SongLib::List(2)), (std::vector<int>{1, 3, 4, 2}));
    MGSysteam::Difficulty = 2;
    MGSysteam::SongID = 4;
    // SortingID is a position in the list of the current difficulty, counted from 0. Once sorted
    // by name, song 4 stands at 3.
    MGSysteam::SortingID = 3;
    SongLib::SetSortKeepingSelection(eSongSort::SongName);
    EXPECT_EQ(Ids(SongLib::List(2)), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(MGSysteam::SongID, 4);
    EXPECT_EQ(MGSysteam::SortingID, 3);
    // The second score belongs to chart 2, the difficulty selected above, so Rank must use it.
    SongLib::Find(1)->songRecord.SetScore({0, 990000, 0, 0, 0});
    SongLib::SetSortKeepingSelection(eSongSort::Difficulty);
    SongLib::SetSortKeepingSelection(eSongSort::Rank);
    // Unlocked songs by ascending best score, the locked one last.
    EXPECT_EQ(SongLib::List(2)[2]->SongID, 1);
    EXPECT_EQ(SongLib::List(2).back()->SongID, 2);
    EXPECT_EQ(MGSysteam::SongID, 4);
    // Songs 3 and 4 tie, so the position of song 4 is not fixed. Looking it up through SortingID
    // checks that the position moved along with the song.
    EXPECT_EQ(SongLib::List(2)[static_cast<size_t>(MGSysteam::SortingID)]->SongID, 4);
}

TEST_F(SongLibTest, SettingTheSameSortModeDoesNotReSort) {
    BuildCatalogue({Row(1), Row(2), Row(3)});
    SongLib::SetSortSelect(eSongSort::Rank);
    const std::vector<int> once = Ids(SongLib::List(1));
    SongLib::SetSortSelect(eSongSort::Rank);
    EXPECT_EQ(Ids(SongLib::List(1)), once);
    // Another sort of equal unplayed songs in Rank reverses them.
    SongLib::SortingSet();
    std::vector<int> reversed(once.rbegin(), once.rend());
    EXPECT_EQ(Ids(SongLib::List(1)), reversed);
}

// ---- the selection on empty lists

TEST_F(SongLibTest, EmptyListsGiveNoSongAndKeepTheSelection) {
    BuildCatalogue({});
    // Three distinct values that no empty catalogue would produce, so any write to the selection
    // shows at the end.
    MGSysteam::SongID = 7;
    MGSysteam::Difficulty = 5;
    MGSysteam::SortingID = 4;
    EXPECT_EQ(SongLib::RandomSong(3), SongLib::NoSong);
    EXPECT_EQ(SongLib::RandomSong(3, 7), SongLib::NoSong);
    // The list keeps the length asked for and fills it with -1, so a caller must check each entry,
    // not the size.
    EXPECT_EQ(SongLib::GetChallengeRandomSongList(3, 3), (std::vector<int>{-1, -1, -1}));
    EXPECT_FALSE(SongLib::SetToDefSongId());
    EXPECT_EQ(SongLib::NowSongData(), nullptr);
    EXPECT_EQ(MGSysteam::SongID, 7);
    EXPECT_EQ(MGSysteam::Difficulty, 5);
    EXPECT_EQ(MGSysteam::SortingID, 4);
}

TEST_F(SongLibTest, TheDefaultSongFallsBackToDifficultyTwo) {
    BuildCatalogue({Row(1, {1, 2, 3, 4, -1}), Row(2, {1, 2, 3, 4, -1})});
    // No song has a chart 5, so its list is empty. The fallback must then change difficulty, song
    // and position together, or they would point into different lists.
    MGSysteam::Difficulty = 5;
    MGSysteam::SongID = 99;
    MGSysteam::SortingID = 1;
    EXPECT_TRUE(SongLib::SetToDefSongId());
    EXPECT_EQ(MGSysteam::Difficulty, 2);
    EXPECT_EQ(MGSysteam::SongID, SongLib::List(2).front()->SongID);
    EXPECT_EQ(MGSysteam::SortingID, 0);
}

TEST_F(SongLibTest, ChallengePicksNeverRepeatANeighbourOverTwoSongs) {
    BuildCatalogue({Row(1), Row(2)});
    // The picks are random, so one round could pass by luck. With two songs, avoiding the last one
    // leaves a single choice, and the six picks must alternate.
    for (int round = 0; round < 50; ++round) {
        const std::vector<int> picks = SongLib::GetChallengeRandomSongList(6, 3);
        for (size_t i = 1; i < picks.size(); ++i)
            EXPECT_NE(picks[i], picks[i - 1]);
    }
    BuildCatalogue({Row(5)});
    // When the song to avoid is the only one there is, it is returned all the same instead of
    // NoSong.
    EXPECT_EQ(SongLib::RandomSong(3, 5), 5);
}

// ---- pending event unlocks

TEST_F(SongLibTest, ADuplicateEventIdKeepsTheFirstEntryWithAWarning) {
    // Songs 1 and 2 both wait for EV10, so song 1 keeps it. Within song 3 charts 2 and 4 both wait
    // for EV20, and the entry stays with chart 2, stored as the pair of song and chart.
    BuildCatalogue({Row(1, {1, 2, 3, 4, 5}, Open, 3, "EV10"), Row(2, {1, 2, 3, 4, 5}, Open, 3, "EV10"),
                    Row(3, {1, 2, 3, 4, 5}, {"EU_EV20", "0", "EU_EV20", "0"})});
    SongLib::UnlockEventReset();
    ASSERT_EQ(SongLib::UnlockSongEvent.size(), 1u);
    EXPECT_EQ(SongLib::UnlockSongEvent.at("EV10"), 1);
    ASSERT_EQ(SongLib::UnlockChartEvent.size(), 1u);
    EXPECT_EQ(SongLib::UnlockChartEvent.at("EV20"), std::make_pair(3, 2));
    EXPECT_TRUE(Log().Contains(std::string(SongLib::DuplicateEventWarning) + "EV10"));
    EXPECT_TRUE(Log().Contains(std::string(SongLib::DuplicateEventWarning) + "EV20"));
}

TEST_F(SongLibTest, ClearingAnEventThatUnlocksASongAndAChartShowsBothInOrder) {
    // EV30 opens song 1 and also chart 2 of song 2. EV40 belongs to a chart of song 3, which is
    // itself still locked.
    BuildCatalogue({Row(1, {1, 2, 3, 4, 5}, Open, 3, "EV30"),
                    Row(2, {1, 2, 3, 4, 5}, {"EU_EV30", "0", "0", "0"}),
                    Row(3, {1, 2, 3, 4, 5}, {"EU_EV40", "0", "0", "0"}, 1)});
    SongLib::UnlockEventReset();
    // EV40 counts as disabled because nobody can play its chart before song 3 is owned. It does
    // not wait among the pending chart events either, as the empty map below shows.
    EXPECT_TRUE(SongLib::CheckDisableEvents("EV40"));
    int called = 0;
    SongLib::ClearUnlockEvent("EV30", true, [&called] { ++called; });
    // Two unlocks are shown, the song before the chart, but the callback runs once for the whole
    // event.
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(SongLib::UnlockSongEvent.empty());
    EXPECT_TRUE(SongLib::UnlockChartEvent.empty());
    EXPECT_EQ(unlocks->shown, (std::vector<std::string>{"song 1", "chart 2 2"}));
    SongLib::ClearUnlockEvent("EV40", false, [&called] { ++called; });
    // Clearing the disabled event leaves the count at 1, so its callback was not run.
    EXPECT_EQ(called, 1);
    ownership->songs.insert(3);
    // Owning song 3 lifts the obstacle, and this call makes the library judge its events anew.
    SongLib::UnlockEventReplace();
    EXPECT_FALSE(SongLib::CheckDisableEvents("EV40"));
}

}  // namespace
}  // namespace songs_test
