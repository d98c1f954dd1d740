#pragma once

#include <memory>

#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/screens/MainUIBase.h"

class SongData;

// The song intro card between the choice of a song and its play: album, name, artist, the chart's
// level designer and the difficulty, shown for three seconds before the game scene starts. It takes
// no input.
class MainUI_SongInfo : public MainUIBase {
public:
    static constexpr const char* TemplateName = "MainUI_SongInfo";
    static constexpr int FadeInDelayMilliseconds = 200;
    static constexpr float FadeInSeconds = 0.3f;
    static constexpr int HoldMilliseconds = 3000;
    static constexpr int LeaveMilliseconds = 500;

    engine::ObjRef<engine::ui::Image> ImageMusicPicture;
    engine::ObjRef<engine::ui::Text> TextSongName;
    engine::ObjRef<engine::ui::Text> TextArtistName;
    engine::ObjRef<engine::ui::Text> TextLevelDesignName;
    engine::ObjRef<engine::ui::Text> TextDifficulty;
    engine::ObjRef<engine::ui::Text> TextDifficultyNumber;
    engine::ObjRef<engine::ui::Text> TextPlus;
    engine::ObjRef<engine::ui::Image> ImageDifficulty;

    static void RegisterTemplate();

    void show_Action() override;
    using MainUIBase::Show;
    engine::Task<void> Show(std::shared_ptr<SongData> song);
    void DoNext();

private:
    engine::Task<void> RunEntrance();
    engine::Task<void> RunNext();
};
