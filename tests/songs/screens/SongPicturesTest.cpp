/*
 * Opens the screens that present a song and checks how its cover and its difficulty badge look
 * there. Each case carries a function that opens one screen, waits for it to appear and hands back
 * pointers to the parts of interest, so that one loop can check them all alike. The song and
 * difficulty travel through MGSysteam, which is shared by the cases of a test and has to be set
 * before a screen opens.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/localization/LocalizationGameManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "songs/SongData.h"
#include "songs/SongLib.h"
#include "songs/screens/GroupSongInfo.h"
#include "songs/screens/MainUI_ChooseMusic.h"
#include "songs/screens/MainUI_SongInfo.h"
#include "songs/screens/MainUI_Total.h"
#include "tests/songs/screens/SongScreensFixture.h"

namespace songs_screens_test {
namespace {

using screens_test::ScreensFixture;

class SongPicturesTest : public SongScreens<ScreensFixture> {};

// The album cover shows in its own colours wherever a song is shown at full size: the frame's tint
// (and a locked look before) does not darken it.
TEST_F(SongPicturesTest, TheAlbumCoverShowsInItsOwnColours) {
    struct Case {
        const char* where;
        std::function<engine::ui::Image*()> open;
    };
    const Case cases[] = {
        {"the intro card",
         [this]() -> engine::ui::Image* {
             MGSysteam::Difficulty = 1;
             MGSysteam::SetSongID(2);
             MainUI_SongInfo* card = Screen<MainUI_SongInfo>();
             card->ShowAction();
             // The wait gives the card time to appear and the cover time to arrive; the checks
             // below need its sprite.
             StepSeconds(1.0);
             return card->ImageMusicPicture.Get();
         }},
        {"the result",
         [this]() -> engine::ui::Image* {
             Played(2, 1, 100);
             MainUI_Total* total = Screen<MainUI_Total>();
             total->ShowAction();
             StepSeconds(1.5);
             return total->ImageMusicPicture.Get();
         }},
        {"the song information",
         [this]() -> engine::ui::Image* {
             MGSysteam::Difficulty = 1;
             MGSysteam::SetSongID(2);
             MainUI_ChooseMusic* screen = Screen<MainUI_ChooseMusic>();
             screen->ShowAction();
             StepSeconds(1.5);
             // The information panel belongs to the choice screen, so it is opened after that
             // screen's own show action has had its time.
             screen->groupSongInfo->Show(nullptr);
             StepSeconds(1.0);
             return screen->groupSongInfo->ImageAlbum.Get();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        engine::ui::Image* picture = c.open();
        ASSERT_NE(picture, nullptr);
        // The sprite is checked before the colour, since a white tint on an empty picture would
        // say nothing about the cover.
        ASSERT_NE(picture->GetSprite(), nullptr) << "the cover arrived";
        EXPECT_EQ(picture->GetColor(), engine::Color::White());
    }
}

// The intro card and the result show the chart played on one badge: its tab, name and level, and the
// plus only for a plus chart.
TEST_F(SongPicturesTest, TheDifficultyBadgeShowsTheChartPlayed) {
    struct Badge {
        engine::ui::Image* tab;
        engine::ui::Text* name;
        engine::ui::Text* level;
        engine::ui::Text* plus;
    };
    struct Case {
        const char* where;
        int difficulty;
        bool plus;
        std::function<Badge()> open;
    };
    const std::function<Badge()> card = [this] {
        MainUI_SongInfo* screen = Screen<MainUI_SongInfo>();
        screen->ShowAction();
        StepSeconds(1.0);
        return Badge{screen->ImageDifficulty.Get(), screen->TextDifficulty.Get(),
                     screen->TextDifficultyNumber.Get(), screen->TextPlus.Get()};
    };
    const std::function<Badge()> result = [this] {
        // Played writes the difficulty itself, so the one chosen by the loop is passed back in; a
        // fixed number would replace it.
        Played(2, MGSysteam::Difficulty, 100);
        MainUI_Total* screen = Screen<MainUI_Total>();
        screen->ShowAction();
        StepSeconds(1.5);
        return Badge{screen->ImageDifficulty.Get(), screen->TextDifficulty.Get(),
                     screen->TextDifficultyNumber.Get(), screen->TextPlus.Get()};
    };
    // Each screen gets a plus and a plain chart, and together the cases cover difficulties 1 to 4.
    for (const Case& c : {Case{"the intro card", 3, true, card}, Case{"the intro card", 2, false, card},
                          Case{"the result", 4, true, result}, Case{"the result", 1, false, result}}) {
        SCOPED_TRACE(std::string(c.where) + " at " + std::to_string(c.difficulty));
        MGSysteam::Difficulty = c.difficulty;
        MGSysteam::SetSongID(2);
        SongLib::SongPtr song = SongLib::NowSongData();
        ASSERT_NE(song, nullptr);
        // Difficulties count from 1 and this array from 0, so difficulty 3 sets element 2. The
        // flag is written into the current song's data before the screen opens and reads it. It is
        // set for plain charts too, so the result does not depend on the sample catalogue.
        song->DifficultyPlus[static_cast<size_t>(c.difficulty - 1)] = c.plus;
        const Badge badge = c.open();
        ASSERT_TRUE(badge.tab && badge.name && badge.level && badge.plus);
        EXPECT_NE(badge.tab->GetSprite(), nullptr) << "the tab arrived";
        EXPECT_EQ(badge.name->GetText(), LocalizationGameManager::DifficultyName(c.difficulty));
        // DifficultyString takes the index from 0, unlike DifficultyName above, which takes the
        // difficulty from 1.
        EXPECT_EQ(badge.level->GetText(), song->DifficultyString(c.difficulty - 1));
        EXPECT_EQ(badge.plus->GetGameObject().ActiveSelf(), c.plus);
        // A plain chart only deactivates the plus; its text stays in place.
        EXPECT_EQ(badge.plus->GetText(), "+");
    }
}

}  // namespace
}  // namespace songs_screens_test
