#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopupUIBase.h"
#include "widgets/popups/IPopupRules.h"

// A song, or one chart of a song, that became playable: album picture, name and, for a chart, the
// difficulty badge with its rating. A song the catalogue does not hold is logged and the close
// callback runs at once, without opening.
class PopupUI_RewardSong : public PopupUIBase {
public:
    static constexpr const char* UnknownSongLog = "PopupUI_RewardSong: no song ";

    engine::ObjRef<engine::ui::Text> TextTitle;
    engine::ObjRef<engine::ui::Button> ButtonX;
    engine::ObjRef<engine::ui::Text> TextSongName;
    engine::ObjRef<engine::ui::Image> ImageMusicPicture;
    engine::ObjRef<engine::ui::Text> TextDifficulty;
    engine::ObjRef<engine::ui::Text> TextDifficultyNumber;
    engine::ObjRef<engine::GameObject> ObjTextPlus;
    engine::ObjRef<engine::ui::Image> ImageDifficulty;
    std::array<std::shared_ptr<const engine::Sprite>, 5> SpriteDifficulty;
    engine::ObjRef<engine::GameObject> ObjPatternSong;
    engine::ObjRef<engine::GameObject> ObjPatternChart;
    std::function<void()> HideCallBack;

    void ShowSongUnlock(int SID, std::function<void()> hideCallBack);
    void ShowChartUnlock(int SID, int Diff, std::function<void()> hideCallBack);
    using PopupUIBase::Show;

    engine::Task<void> SongInfoSet(RewardSongData song, int Diff);
    void HideEnd() override;
    void EscapeDo() override { ClickX(); }
    void ClickX();

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    engine::Task<void> Open(int SID, int Diff, std::function<void()> hideCallBack);
    engine::ScopedConnection clickX_;
    eUIStatus statusBefore_ = eUIStatus::Hide;
};
