/*
 * Covers the song, singer and lyrics sheets in two ways. Hand-made values pin down the small
 * rules, which rows count as comments and how a chart level is split, without reading a file. The
 * last test then loads the three sheets from the sample content, so it depends on the resource
 * root and on what the sample rows hold.
 */
#include <gtest/gtest.h>

#include "data/tables/base/DataGroupLoader.h"
#include "data/tables/songs/LyricsSheet.h"
#include "data/tables/songs/SingerSheet.h"
#include "data/tables/songs/SongChartLevel.h"
#include "data/tables/songs/SongSheet.h"
#include "engine/storage/Resources.h"
#include "tests/data/tables/TableTestContent.h"

namespace {

TEST(SongSheetTest, CommentRowsByLeadingMark) {
    struct Case {
        const char* index;
        bool songComment;
        bool singerComment;
    };
    // The same index goes to both row types because their marks differ: "//" for songs, "#" for
    // singers. The mark has to lead, so "1//2" and "1#" are ordinary rows, and "/ /" shows that
    // the two slashes must be adjacent.
    const Case cases[] = {{"//old", true, false}, {"1//2", false, false}, {"#singers", false, true},
                          {"1#", false, false},   {"", false, false},     {"/ /", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        SongSheet song;
        song.Index = c.index;
        SingerSheet singer;
        singer.Index = c.index;
        EXPECT_EQ(song.IsCommentRow(), c.songComment);
        EXPECT_EQ(singer.IsCommentRow(), c.singerComment);
    }
}

TEST(SongSheetTest, ChartLevels) {
    struct Case {
        float level;
        bool exists;
        bool plus;
        int whole;
    };
    // 12.5 is not a plus level but 12.6 is, so the fraction has to exceed one half. Level 0
    // exists, while -1 stands for no chart and comes back from WholeLevel as -1.
    const Case cases[] = {{12.6f, true, true, 12},  {12.5f, true, false, 12}, {12.0f, true, false, 12},
                          {9.9f, true, true, 9},    {1.6f, true, true, 1},    {0.0f, true, false, 0},
                          {-1.0f, false, false, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(SongChartLevel::Exists(c.level), c.exists);
        EXPECT_EQ(SongChartLevel::IsPlus(c.level), c.plus);
        EXPECT_EQ(SongChartLevel::WholeLevel(c.level), c.whole);
    }
}

TEST(SongSheetTest, SampleSheetsReadInRowOrder) {
    engine::Resources::SetRoot(TableTestContent::SampleRoot());
    auto songs = DataGroupLoader::Load<SongSheet>(SongSheetResourcePath);
    auto singers = DataGroupLoader::Load<SingerSheet>(SingerSheetResourcePath);
    auto lyrics = DataGroupLoader::Load<LyricsSheet>(LyricsSheetResourcePath);
    // The group is dereferenced below, so a failed load must end the test here.
    ASSERT_TRUE(songs.Ok()) << songs.error;
    ASSERT_TRUE(singers.Ok()) << singers.error;
    ASSERT_TRUE(lyrics.Ok()) << lyrics.error;
    EXPECT_EQ(songs.group->WorksheetName, "SongSheet");
    EXPECT_EQ(singers.group->WorksheetName, "SingerSheet");
    EXPECT_EQ(lyrics.group->WorksheetName, "LyricsSheet");
    ASSERT_FALSE(songs.group->dataArray.empty());
    EXPECT_TRUE(songs.group->dataArray.front().IsCommentRow());
    // Ties the test to the sample sheet: its last row must keep Id 6.
    EXPECT_EQ(songs.group->dataArray.back().Id, 6);
}

}  // namespace
