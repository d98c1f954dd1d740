#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Image.h"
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
             screen->groupSongInfo->Show(nullptr);
             StepSeconds(1.0);
             return screen->groupSongInfo->ImageAlbum.Get();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        engine::ui::Image* picture = c.open();
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(picture->GetSprite(), nullptr) << "the cover arrived";
        EXPECT_EQ(picture->GetColor(), engine::Color::White());
    }
}

}  // namespace
}  // namespace songs_screens_test
